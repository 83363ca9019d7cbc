// The program's message boxes as Qt shows them: held until the window they
// belong to is on screen, never narrower than their title, numbers never
// broken at a line's end, tables in a fixed-pitch font without wrapping.
#include <QtTest>

#include <QInputDialog>
#include <QLabel>
#include <QTextLayout>

#include "box_closer.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_dialogs_message_box.h"

using namespace lt;

namespace {

QLabel* labelOf(QMessageBox& box) {
    return box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

// The places where a text laid out at `width` starts a new line.
std::vector<qsizetype> lineStarts(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    std::vector<qsizetype> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        starts.push_back(line.textStart());
    }
    layout.endLayout();
    return starts;
}

} // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT

  private slots:
    // A notice of the start-up comes before the main window shows: it waits
    // and shows over the window, not alone at a corner of the screen.
    void aNoticeBeforeTheWindowShowsWaitsForIt() {
        QWidget window;
        window.resize(500, 300);
        ui::QtDialogs dialogs(&window);
        test::BoxCloser closer;
        MessageBox notice;
        notice.text = "6 records saved.";
        QCOMPARE(dialogs.message(notice), Answer::Ok);
        notice.text = "ReadSavedCamDataEr: no such file";
        dialogs.message(notice);
        QTest::qWait(30);
        QVERIFY(closer.seen.empty());

        window.show();
        QTRY_COMPARE(closer.seen.size(), std::size_t{2});
        QCOMPARE(closer.seen[0].text, QStringLiteral("6 records saved."));
        QVERIFY(closer.seen[1].text.startsWith(QStringLiteral("ReadSavedCamDataEr")));
        for (const test::BoxCloser::Seen& box : closer.seen) {
            QCOMPARE(box.parent, &window);
            QVERIFY(box.parentVisible);
        }
        // Once the window is up, a box shows at once.
        notice.text = "Advanced Mode";
        dialogs.message(notice);
        QCOMPARE(closer.seen.size(), std::size_t{3});
    }

    // The title bar holds the title beside the window's icon and buttons; a
    // box with a short text must still be wide enough for all of them.
    void aShortBoxIsWideEnoughForItsTitle() {
        for (const char* title : {"", "Return to Kestrova?", "Keep  4 deg of Advance ?"}) {
            MessageBox box;
            box.text = "OK?";
            box.title = title;
            ui::ProgramMessageBox dialog(box);
            dialog.show();
            QFont bold = dialog.font();
            bold.setBold(true);
            const int titleWidth =
                QFontMetrics(bold).horizontalAdvance(QString::fromStdString(box.shownTitle()));
            QVERIFY2(dialog.width() >= titleWidth + 100, title);
        }
    }

    // Qt breaks ".036" after its point; the label's text keeps every number whole.
    void numbersAreNeverBrokenAtALineEnd() {
        MessageBox box;
        box.text = "Closest match was obtained at  4 deg of Advance ?\r\rNote:  The average "
                   "difference in lift between these 2 profiles is about .036.\r\rShift -12.5 or "
                   "+3.0 degrees, spread 0.3%.";
        ui::ProgramMessageBox dialog(box);
        dialog.show();
        QLabel* label = labelOf(dialog);
        QVERIFY(label);
        // The box wraps the long text and shows all of it.
        QVERIFY(dialog.width() < 600);
        QVERIFY(label->width() >= label->minimumSizeHint().width());
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
        const QString shown = label->text();
        QString plain = shown;
        plain.remove(QChar(0x2060));
        QCOMPARE(plain,
                 QString::fromStdString(box.text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        for (const QString& number : {QStringLiteral(".036."), QStringLiteral("-12.5"),
                                      QStringLiteral("+3.0"), QStringLiteral("0.3%")}) {
            // Where the number lies in the shown text, with anything joined into it.
            const qsizetype start = plain.indexOf(number);
            QVERIFY(start > 0);
            qsizetype first = 0;
            qsizetype seenChars = 0;
            while (seenChars < start)
                seenChars += shown[first++] == QChar(0x2060) ? 0 : 1;
            qsizetype last = first;
            for (qsizetype taken = 0; taken < number.size(); ++last)
                taken += shown[last] == QChar(0x2060) ? 0 : 1;
            for (int width = 20; width < 600; width += 3)
                for (const qsizetype lineStart : lineStarts(shown, label->font(), width))
                    QVERIFY2(lineStart <= first || lineStart >= last,
                             qPrintable(number + QStringLiteral(" at width %1").arg(width)));
        }
    }

    // The Advanced Mode diagnostics: columns of blanks, as many characters a
    // line as the header, each line on one line of the box.
    void aTableShowsInAFixedPitchFontUnwrapped() {
        MessageBox box;
        box.table = true;
        box.text = "Cycle  Description                               Cl.Vol   PkPrs      Prs      "
                   "CR       Er       PkEr \r\r"
                   "0          Compress Vol, PkPres, Pres.   58.000   152.300   33.100   9.500   "
                   "0.012   0.036\r";
        ui::ProgramMessageBox dialog(box);
        dialog.show();
        QLabel* label = labelOf(dialog);
        QVERIFY(label);
        QVERIFY(QFontInfo(label->font()).fixedPitch());
        const QFontMetrics metrics(label->font());
        for (const QString& line : QString::fromStdString(box.text).split(QLatin1Char('\r'))) {
            QVERIFY(metrics.horizontalAdvance(line) <= label->contentsRect().width());
            QVERIFY(label->width() <= dialog.width());
        }
        // Three lines of text, the empty one between: no line was wrapped.
        QVERIFY(label->height() < 5 * metrics.lineSpacing());
    }

    // The date and time prompts run to two hundred characters: they wrap in a
    // box of a usual width, and what is typed comes back.
    void aLongInputPromptWrapsAndTheAnswerComesBack() {
        QWidget window;
        window.resize(900, 600);
        window.show();
        ui::QtDialogs dialogs(&window);
        InputBox box;
        box.title = "Enter Desired Date";
        box.prompt =
            "Enter the new Date you want to use in MM/DD/YY format, 2 numbers for each and "
            "separated by slashes '/'.  The current computer Date is already entered and "
            "just press 'Enter' to accept it.";
        box.defaultText = "12/13/26";
        int shownWidth = 0;
        QString shownPrompt;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            shownWidth = dialog->width();
            shownPrompt = dialog->labelText();
            dialog->setTextValue(QStringLiteral("06/15/26"));
            dialog->accept();
        });
        QCOMPARE(dialogs.input(box), std::optional<std::string>("06/15/26"));
        QCOMPARE(shownPrompt.toStdString(), box.prompt);
        QVERIFY2(shownWidth < 700, std::to_string(shownWidth).c_str());
    }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
