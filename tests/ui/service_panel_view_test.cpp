// The service text panel as the window shows it.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "analysis/service_panel.h"
#include "support/scripted_dialogs.h"
#include "support/virtual_time.h"
#include "ui/service_panel.h"
#include "ui/twips.h"

namespace lt {
namespace {

class ServicePanelViewTest : public QObject {
    Q_OBJECT

    QPushButton* buttonOf(ui::ServicePanelView& view, const char* caption) {
        // Walks every QPushButton below the view and returns the first whose caption matches
        // exactly, or null when none does.
        for (QPushButton* b : view.findChildren<QPushButton*>())
            if (b->text() == QString::fromLatin1(caption))
                return b;
        return nullptr;
    }

  private slots:
    void layoutFollowsTheTwips() {
        QWidget window;
        ServicePanel panel;
        test::ScriptedDialogs dialogs;
        test::CountingEventPump events;
        ui::ServicePanelView view(panel, dialogs, events, &window);
        // Expected places are written in twips and turned into pixels by ui::toPixels, so the
        // checks follow whatever scale that conversion applies.
        QCOMPARE(view.geometry(), ui::toPixels(TwipsRect{3120, 1080, 7215, 6495}));
        QCOMPARE(view.textBox()->geometry(), ui::toPixels(TwipsRect{120, 240, 6975, 5655}));
        // Passes if the font asked for is flagged fixed-pitch or if the font actually resolved for
        // it is.
        QVERIFY(view.textBox()->font().fixedPitch() ||
                QFontInfo(view.textBox()->font()).fixedPitch());
        QCOMPARE(view.textBox()->font().pointSize(), 9);
        // Captions and left edges in twips are paired by index; all four buttons share the same
        // top of 6000 twips.
        const char* captions[] = {"Close", "Select All", "Clear", "PID Off"};
        const int lefts[] = {120, 1200, 2520, 3600};
        for (int k = 0; k < 4; ++k) {
            QPushButton* b = buttonOf(view, captions[k]);
            QVERIFY(b);
            QCOMPARE(b->x(), ui::toPixels(lefts[k]));
            QCOMPARE(b->y(), ui::toPixels(6000));
        }
    }

    void showsTheReportAndClearsOnYesOnly() {
        QWidget window;
        window.resize(800, 600);
        window.show();
        ServicePanel panel;
        test::ScriptedDialogs dialogs;
        test::CountingEventPump events;
        ui::ServicePanelView view(panel, dialogs, events, &window);
        // The view starts hidden; only the model's visible flag followed by refresh() shows it.
        QVERIFY(!view.isVisible());

        panel.text = "Exh CntrLine: 116.00\r\nExh Lift: 0.500 inches\r\n";
        panel.visible = true;
        view.refresh();
        QVERIFY(view.isVisible());
        // The model keeps CRLF line ends, and the text box shows each one as a plain LF.
        QCOMPARE(view.textBox()->toPlainText(),
                 QString("Exh CntrLine: 116.00\nExh Lift: 0.500 inches\n"));

        buttonOf(view, "Select All")->click();
        QCOMPARE(view.textBox()->textCursor().selectedText().size(),
                 view.textBox()->toPlainText().size());
        // Exactly two runs of the counting event pump have happened by the end of the Select All
        // click.
        QCOMPARE(events.count, 2);

        // The scripted dialogs answer the Clear confirmation: No leaves the text, Yes empties both
        // the box and the model, and each click records one message, hence two.
        dialogs.answer(Answer::No);
        buttonOf(view, "Clear")->click();
        QVERIFY(!view.textBox()->toPlainText().isEmpty());
        dialogs.answer(Answer::Yes);
        buttonOf(view, "Clear")->click();
        QVERIFY(view.textBox()->toPlainText().isEmpty());
        QCOMPARE(panel.text, std::string());
        QCOMPARE(dialogs.messages.size(), std::size_t(2));

        buttonOf(view, "PID Off")->click();
        // PID Off writes 1 into the model's PidStop.
        QCOMPARE(panel.PidStop, std::int16_t(1));
        buttonOf(view, "Close")->click();
        QVERIFY(!view.isVisible());
        // Close hides the view and clears the model's visible flag too.
        QVERIFY(!panel.visible);
    }

    void typedTextStaysInTheModelWithItsLineEnds() {
        QWidget window;
        ServicePanel panel;
        test::ScriptedDialogs dialogs;
        test::CountingEventPump events;
        ui::ServicePanelView view(panel, dialogs, events, &window);
        view.textBox()->setPlainText("note\nsecond");
        // Typing runs the conversion the other way: the box's "note\nsecond" is stored as
        // "note\r\nsecond".
        QCOMPARE(panel.text, std::string("note\r\nsecond"));
    }
};

} // namespace
} // namespace lt

// QTEST_MAIN builds the QApplication and runs each private slot as one test.
QTEST_MAIN(lt::ServicePanelViewTest)
#include "service_panel_view_test.moc"
