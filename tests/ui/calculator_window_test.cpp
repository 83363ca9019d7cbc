// The calculator window: its keys, the focus, and when it closes by itself.
#include <QtTest>

#include <QComboBox>
#include <QLineEdit>

#include "box_closer.h"
#include "core/home_folder.h"
#include "shell/config_file.h"
#include "shipped_data.h"
#include "sim/logger_model.h"
#include "sim/scenario_setup.h"
#include "sim/simulated_serial_port.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"

using namespace lt;

namespace {

// The program with its main window and the Qt boxes, on the shipped files.
struct CalculatorBench {
    // Members are built in declaration order, so the folder, the dialogs, the event pump and the
    // clock all exist before program takes them, and program exists before the logger and the port
    // that follow it.
    test::TempFolder home;
    ui::QtDialogs dialogs;
    test::CountingEventPump events;
    test::VirtualClock clock;
    // The program gets the folder path and the three services above by reference, so all of them
    // must outlive it; being declared earlier, they are destroyed after it.
    Program program{ProgramFolder{home.path()}, {dialogs, events, clock}};
    // The templates page reads the logger's templates as it opens.
    sim::LoggerModel logger{sim::buildScenario({})};
    // The port answers on the same virtual clock as the program and draws its replies from logger,
    // which lets a test compare the table with logger.templates().
    sim::SimulatedSerialPort port{logger, clock};
    // Held by pointer because the window can only be made once the config file is written and the
    // port is attached.
    std::unique_ptr<ui::MainWindow> window;

    // The order matters: seed the shipped files, write the config, attach the port, then build the
    // window before start so that dialogs can take it as parent and the Qt boxes come up over it.
    // The window is refreshed, shown and activated last, so a calculator opened afterwards has an
    // active main window behind it.
    explicit CalculatorBench(Settings stored = {}) {
        seedHomeFolder(home.path(), shippedData());
        // Whatever settings the caller passes, the first com port is forced to 1.
        stored.ComPort[0] = 1;
        test::writeAll(home / "AFConfig.qmi", configText(stored));
        program.link.attachPort(port);
        window = std::make_unique<ui::MainWindow>(program);
        dialogs.setParent(window.get());
        program.start({});
        window->refresh();
        window->show();
        window->activateWindow();
    }

    // Opens a page from the menu and waits until its window is the active one.
    ui::CalculatorWindow* open(const char* command) {
        window->mainMenu().action(command)->trigger();
        ui::CalculatorWindow* calc = window->calculatorWindow();
        if (calc && !QTest::qWaitForWindowActive(calc))
            return nullptr;
        return calc;
    }
};

// The stored settings for the "mnuCRSettings" page. Entry 10 is 39 digits long, which lets the
// focus test see a selection of only the first 30 and a value the page refuses. Entry 12, "1.70",
// is the one the keep test later finds stored as "1.71".
Settings settingsPageStored() {
    Settings stored;
    stored.FindCompRatio = 1;
    stored.CRSettings = {"40",
                         "0",
                         "300",
                         "0",
                         "0",
                         "40",
                         "0",
                         "0",
                         "0",
                         "1",
                         "123456789012345678901234567890123456789",
                         "3.5",
                         "1.70"};
    return stored;
}

// Read again at every step, because each key can move the focus.
QWidget* focused() {
    return QApplication::focusWidget();
}

} // namespace

class CalculatorWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Return, Enter and Down each move one field on, and Up moves one field back. The walk starts
    // and ends in the second list, so a key that changed its choice instead of moving would show
    // up in the index check at the end.
    void enterMovesOnLikeTabAndUpAndDownMoveBackAndOn() {
        CalculatorBench b;
        ui::CalculatorWindow* calc = b.open("mnuLobetrackerTemplates");
        QVERIFY(calc);
        const ui::CalculatorControls& c = calc->controls();
        // The table shows what the logger holds.
        const QString first = QString::fromStdString(b.logger.templates().front().name);
        QVERIFY(!first.isEmpty());
        QVERIFY2(c.table->toPlainText().contains(first), qPrintable(c.table->toPlainText()));
        // The third edit starts out holding the name of the logger's first template.
        QCOMPARE(c.edits[2]->text(), first);
        c.choices[1]->setFocus();
        QTRY_COMPARE(focused(), static_cast<QWidget*>(c.choices[1]));
        // Each step sends its key to whatever has the focus and then waits until the focus reaches
        // "then". A key that moves nowhere makes the wait fail, and a key that lands on the wrong
        // widget also makes the next step start from the wrong place.
        const struct {
            Qt::Key key;
            QWidget* then;
        } steps[] = {
            {Qt::Key_Return, c.edits[2]}, {Qt::Key_Enter, c.edits[3]}, {Qt::Key_Down, c.edits[4]},
            {Qt::Key_Up, c.edits[3]},     {Qt::Key_Up, c.edits[2]},    {Qt::Key_Up, c.choices[1]},
        };
        for (const auto& step : steps) {
            QTest::keyClick(focused(), step.key);
            QTRY_COMPARE(focused(), step.then);
        }
        // Up in the list moved on instead of choosing another template.
        QCOMPARE(c.choices[1]->currentIndex(), 0);
        // Enter pressed no button: the window is still open.
        QVERIFY(b.window->calculatorWindow());
        QVERIFY(!b.program.calculator()->model().closed);
    }

    // Typing in the name and the value, each ended by Return, reformats both edits and rewrites
    // the matching line of the table.
    void typingAndEnterUpdateTheTable() {
        CalculatorBench b;
        ui::CalculatorWindow* calc = b.open("mnuLobetrackerTemplates");
        QVERIFY(calc);
        const ui::CalculatorControls& c = calc->controls();
        c.edits[2]->setFocus();
        QTRY_VERIFY(c.edits[2]->hasFocus());
        // The logger's name is selected, so typing replaces it.
        QTRY_COMPARE(c.edits[2]->selectedText(), c.edits[2]->text());
        // Nineteen characters go in. Only the first 14, "Street roller ", are kept, as the check
        // on edits[2] below shows.
        QTest::keyClicks(c.edits[2], QStringLiteral("Street roller cam 1"));
        QTest::keyClick(c.edits[2], Qt::Key_Return);
        QTest::keyClicks(c.edits[3], QStringLiteral("1.5"));
        QTest::keyClick(c.edits[3], Qt::Key_Return);
        // Return turns the typed "1.5" into three decimals.
        QTRY_COMPARE(c.edits[3]->text(), QStringLiteral("1.500"));
        QCOMPARE(c.edits[2]->text(), QStringLiteral("Street roller "));
        const QStringList table = c.table->toPlainText().split(QLatin1Char('\n'));
        // The third line of the table starts with the kept name padded to 20 characters (14
        // letters and 6 spaces), then "1.500", then 4 spaces: 29 characters in all.
        QCOMPARE(table.value(2).left(29), QStringLiteral("Street roller       1.500    "));
        // The columns only line up in a fixed-pitch font. Either the requested font or the one
        // actually resolved may carry the flag.
        QVERIFY(c.table->font().fixedPitch() || QFontInfo(c.table->font()).fixedPitch());
    }

    // Up from the stroke field reaches the rod field and selects only its first 30 characters. A
    // value outside the allowed range is refused with a box over the calculator and the stored
    // text comes back.
    void focusSelectsTheFirstThirtyCharactersAndARefusedValueComesBack() {
        CalculatorBench b(settingsPageStored());
        test::BoxCloser closer;
        ui::CalculatorWindow* calc = b.open("mnuCRSettings");
        QVERIFY(calc);
        QLineEdit* rod = calc->controls().edits[10];
        QLineEdit* stroke = calc->controls().edits[11];
        QVERIFY(rod->isEnabled());
        stroke->setFocus();
        QTRY_VERIFY(stroke->hasFocus());
        QTest::keyClick(stroke, Qt::Key_Up);
        QTRY_VERIFY(rod->hasFocus());
        // Of the 39 stored digits, the last 9 stay unselected.
        QTRY_COMPARE(rod->selectedText(), QStringLiteral("123456789012345678901234567890"));

        // Typing replaces the selected part only.
        QTest::keyClicks(rod, QStringLiteral("99"));
        QTest::keyClick(rod, Qt::Key_Return);
        // The BoxCloser records each box as it closes it; exactly one warning must appear.
        QTRY_COMPARE(closer.seen.size(), std::size_t{1});
        QCOMPARE(
            closer.seen[0].text,
            QStringLiteral("Rod Length (in) = 99123456789.  Value must be between 3 and 12 ."));
        // The warning came up over the calculator, which stayed open under it.
        QCOMPARE(closer.seen[0].parent, static_cast<QWidget*>(calc));
        QTRY_VERIFY(rod->hasFocus());
        // The refused value is dropped and the full 39-digit text is put back.
        QCOMPARE(rod->text(), QStringLiteral("123456789012345678901234567890123456789"));
        QVERIFY(b.window->calculatorWindow() == calc);
        // A close queued while the box was shutting down would have run during this wait, so the
        // calculator is checked again afterwards.
        QTest::qWait(30);
        QVERIFY(b.window->calculatorWindow() == calc);
    }

    void activatingTheMainWindowClosesItWithoutSaving() {
        Settings stored = settingsPageStored();
        // The 39-digit rod value is replaced by 6, which lies inside the 3 to 12 range the warning
        // names, so nothing on the page is refused.
        stored.CRSettings[10] = "6";
        CalculatorBench b(stored);
        ui::CalculatorWindow* calc = b.open("mnuCRSettings");
        QVERIFY(calc);
        QLineEdit* range = calc->controls().edits[2];
        range->setFocus();
        QTRY_VERIFY(range->hasFocus());
        // Typed into the third field, whose stored value is "300".
        QTest::keyClicks(range, QStringLiteral("200"));
        // The count is taken before the switch, so the wait below can tell that the main window's
        // activation ran afterwards.
        const std::int16_t setupsBefore = b.program.window.ModeSetupCount;
        b.window->activateWindow();
        QTRY_VERIFY(!b.window->calculatorWindow());
        // The typed 200 was thrown away: the stored entry is still "300".
        QCOMPARE(b.program.settings.CRSettings[2], std::string("300"));
        // Back in the main window: its activation runs.
        QTRY_VERIFY(b.program.window.ModeSetupCount > setupsBefore);
    }

    // On the settings page the action button reads "Keep Settings" and the table is hidden.
    // Pressing the button closes the window and stores the page's values.
    void keepSettingsClosesTheWindowAndKeepsThem() {
        Settings stored = settingsPageStored();
        stored.CRSettings[10] = "6";
        CalculatorBench b(stored);
        test::BoxCloser closer;
        ui::CalculatorWindow* calc = b.open("mnuCRSettings");
        QVERIFY(calc);
        QCOMPARE(calc->controls().action->text(), QStringLiteral("Keep Settings"));
        QVERIFY(!calc->controls().table->isVisible());
        calc->controls().choices[1]->setFocus();
        // Return in the second list comes before the button click. Afterwards entry 12 is stored
        // as "1.71" instead of "1.70", while entry 0 keeps its "40".
        QTest::keyClick(calc->controls().choices[1], Qt::Key_Return);
        QTest::mouseClick(calc->controls().action, Qt::LeftButton);
        QTRY_VERIFY(!b.window->calculatorWindow());
        QCOMPARE(b.program.settings.CRSettings[0], std::string("40"));
        QCOMPARE(b.program.settings.CRSettings[12], std::string("1.71"));
        // Exactly one "0 records saved." box comes up while the settings are kept.
        QCOMPARE(closer.count(QStringLiteral("0 records saved.")), std::size_t{1});
    }
};

// Builds the QApplication these widget tests need and runs each private slot as a test.
QTEST_MAIN(CalculatorWindowTest)
#include "calculator_window_test.moc"
