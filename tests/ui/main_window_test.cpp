/*
 * Covers the main window: its caption, a layout given in twips, text measuring, the grid's
 * columns, display choices and mouse clicks, the comment boxes, the menus, the timers, the tip
 * window, and closing. Most tests use a Fixture, a WindowBench started on a generated data file
 * with a chosen record count, display choice and ratio setting. Tests that need control over the
 * config file, or real Qt boxes closed by a BoxCloser, build their Program and window by hand.
 * Layout checks give rectangles in twips and convert them through pixels().
 */
#include <QtTest>

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>

#include "box_closer.h"
#include "core/home_folder.h"
#include "core/text_lines.h"
#include "records/grid_columns.h"
#include "shell/config_file.h"
#include "shipped_data.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_text_measure.h"
#include "ui/tip_window.h"
#include "ui/twips.h"
#include "window_bench.h"

using namespace lt;

namespace {

// Record r has field 3 set to 100+r, field 4 set to "110", every other field empty, and the name
// "Cam r". For record 5 that means fields of 105 and 110, and the grid shows "107.50" in column 3.
std::string dataFileText(int count) {
    LineWriter w;
    w.line("Lobetracker v1.10");
    for (int r = 1; r <= count; ++r) {
        for (int f = 0; f < 40; ++f)
            w.line(f == 3 ? std::to_string(100 + r) : (f == 4 ? "110" : ""));
        w.line("Cam " + std::to_string(r));
        w.line("~~-9999~~");
    }
    w.line("~~comments~~");
    w.line("~~-9997~~");
    return w.text();
}

// A program started in a fresh home folder, and its window.
struct Fixture : test::WindowBench {
    // Only the data folder and the data file are written; no shipped files are seeded. startWith
    // then starts the program on the stored settings.
    explicit Fixture(int records = 5, std::int16_t displayChoice = 0, bool findCompRatio = false) {
        Settings stored;
        stored.GridDisplayChoice = displayChoice;
        stored.FindCompRatio = findCompRatio ? 1 : 0;
        std::filesystem::create_directories(home / "Lobetrack Files");
        const auto data = home / "Lobetrack Files" / "Engine";
        test::writeAll(data, dataFileText(records));
        stored.DataFilePath = data.string();
        startWith(stored);
    }
    QTableView& grid() { return *controls().grid; }
    QString caption(int col) { return grid().model()->headerData(col, Qt::Horizontal).toString(); }
    // viewRow counts from 0 while records count from 1, so row 4 shows record 5.
    QString cell(int viewRow, int col) {
        return grid().model()->index(viewRow, col).data().toString();
    }
};

// Takes a rectangle in twips and converts it to pixels in one step, so each expected geometry can
// be written in twips.
QRect pixels(int left, int top, int width, int height) {
    return ui::toPixels(TwipsRect{left, top, width, height});
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // With no data file in the settings, the title ends in "[ Untitled ]". Here the program is
    // started before the window is built.
    void captionWithoutADataFile() {
        test::TempFolder home;
        test::ScriptedDialogs dialogs;
        test::CountingEventPump events;
        test::VirtualClock clock;
        Program program(ProgramFolder{home.path()}, {dialogs, events, clock});
        program.start({});
        ui::MainWindow window(program);
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("Lobetracker Data Logger - Quillmark Inc.   [ Untitled ]"));
    }

    void layoutFollowsTheTableInTwips() {
        Fixture f;
        ui::MainWindowControls& c = f.controls();
        QCOMPARE(c.logo->geometry(), pixels(8640, 120, 1660, 1660));
        QCOMPARE(c.readData->geometry(), pixels(200, 100, 2600, 300));
        QCOMPARE(c.exportData->geometry(), pixels(200, 640, 2600, 300));
        QCOMPARE(c.graph->geometry(), pixels(200, 1000, 2600, 300));
        QCOMPARE(c.displayLabel->geometry().topLeft(), pixels(200, 1500, 0, 0).topLeft());
        QCOMPARE(c.displayList->geometry().topLeft(), pixels(1000, 1500, 0, 0).topLeft());
        QCOMPARE(c.displayList->width(), pixels(1000, 1500, 1800, 315).width());
        QCOMPARE(c.recordCommentLabel->geometry().topLeft(), pixels(3000, 45, 0, 0).topLeft());
        QCOMPARE(c.saveComment->geometry(), pixels(6165, 15, 1335, 255));
        QCOMPARE(c.recordComment->geometry(), pixels(3000, 240, 4500, 700));
        QCOMPARE(c.fileCommentLabel->geometry().topLeft(), pixels(3000, 1040, 0, 0).topLeft());
        QCOMPARE(c.fileComment->geometry(), pixels(3000, 1240, 4500, 700));
        // The grid is 440 twips narrower than the 10635-twip window and 2960 twips shorter than
        // the layout's window height; the graph area takes exactly the same rectangle.
        QCOMPARE(c.grid->geometry(),
                 pixels(120, 2000, 10635 - 440, f.program.layout.window.height - 2960));
        QCOMPARE(c.grid->geometry(), c.graphArea->geometry());
        QCOMPARE(c.divisions->geometry(), pixels(4920, 0, 2655, 450));
        QCOMPARE(f.window->width(), ui::toPixels(10635) - ui::kFrameWidthPixels);

        QCOMPARE(c.readData->text(), QStringLiteral("Read Data from Logger"));
        QVERIFY(c.readData->font().bold());
        QVERIFY(c.graph->font().bold());
        QVERIFY(!c.exportData->font().bold());
        QCOMPARE(c.exportData->font().pointSize(), c.readData->font().pointSize());
        QCOMPARE(c.displayLabel->text(), QStringLiteral("Display"));
        QCOMPARE(c.displayLabel->font().pointSize(), 8);
        QCOMPARE(c.recordCommentLabel->text(), QStringLiteral("Comments for Selected Record"));
        QCOMPARE(c.fileCommentLabel->text(), QStringLiteral("Comments for Entire Data File"));
        QVERIFY(!c.fileCommentLabel->font().bold());
        QCOMPARE(c.saveComment->text(), QStringLiteral("Save Comment"));
        QCOMPARE(c.divisions->text(), QStringLiteral("Divisions are 30 Crank Deg"));
        QCOMPARE(c.displayList->count(), 6);
        QCOMPARE(c.displayList->itemText(3), QStringLiteral("Time+Basic+Template"));
        QVERIFY(c.graphArea->isHidden());
        QVERIFY(!c.grid->isHidden());
        QVERIFY(!c.logo->pixmap().isNull());
    }

    // Width in twips is measured from the widget's current font. An 8-point text must come within
    // 30 twips of its pixel width times twipsPerPixel, empty text measures 0, and after switching
    // to 16 points the same measure object must return more than one and a half times the 8-point
    // width.
    void namesAreMeasuredInTheWindowFont() {
        QWidget widget;
        QFont font = widget.font();
        font.setPointSize(8);
        widget.setFont(font);
        const ui::QtTextMeasure measure(widget);
        const QString text = QStringLiteral("12 Street cam number");
        const int exact =
            static_cast<int>(QFontMetrics(font).horizontalAdvance(text) * ui::twipsPerPixel());
        QVERIFY(std::abs(measure.widthTwips("12 Street cam number") - exact) <= 2 * 15);
        QCOMPARE(measure.widthTwips(""), 0);
        font.setPointSize(16);
        widget.setFont(font);
        QVERIFY(measure.widthTwips("12 Street cam number") > 3 * exact / 2);
    }

    void shrinkingKeepsAMinimumGraphArea() {
        Fixture f;
        f.window->show();
        // Far below the layout's needs: the grid keeps a 5000 by 2000 twip area at its usual
        // top-left corner.
        f.window->resize(300, 200);
        QCOMPARE(f.controls().grid->geometry(), pixels(120, 2000, 5000, 2000));
    }

    void columnsAndCaptions() {
        for (const bool compRatio : {false, true}) {
            Fixture f(5, 1, compRatio);
            // Ratio finding adds three columns, 28 instead of 25, and every caption must match
            // gridCaption. Five records give six rows, and the last one is empty.
            const int cols = compRatio ? 28 : 25;
            QCOMPARE(f.grid().model()->columnCount(), cols);
            for (int col = 0; col < cols; ++col)
                QCOMPARE(f.caption(col),
                         QString::fromLatin1(gridCaption(col).data(), gridCaption(col).size()));
            QCOMPARE(f.grid().model()->rowCount(), 6);
            QCOMPARE(f.cell(4, 0), QStringLiteral("5 Cam 5"));
            QCOMPARE(f.cell(4, 3), QStringLiteral("107.50"));
            QCOMPARE(f.cell(5, 0), QString());
        }
    }

    void eachDisplayChoiceHidesItsColumns() {
        Fixture f(5, 1, true);
        // Each choice is stored in GridDisplayChoice and hides exactly the columns
        // gridColumnHidden names for it. Back on choice 0, column 3 shows its twips width.
        for (int choice = 0; choice < 6; ++choice) {
            f.controls().displayList->setCurrentIndex(choice);
            QCOMPARE(f.program.settings.GridDisplayChoice, std::int16_t(choice));
            for (int col = 0; col < 28; ++col)
                QCOMPARE(f.grid().isColumnHidden(col), gridColumnHidden(choice, col));
        }
        f.controls().displayList->setCurrentIndex(0);
        QCOMPARE(f.grid().columnWidth(3), ui::toPixels(f.program.grid.colWidth(3)));
    }

    void aClickAnywhereOnTheProfileCellOffersTheRename() {
        // Display choice 5 shows the profile file name in column 24.
        Fixture f(5, 5); // "Basic+Cam File Name"
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QTableView& grid = f.grid();
        const int top = grid.rowViewportPosition(1) + 2;
        const int left = grid.columnViewportPosition(24);
        struct Case {
            int x;
            bool asks;
        } cases[] = {
            {left + 2, true},
            {left + grid.columnWidth(24) - 3, true},
            {left - 3, false}, // the template column before it
        };
        for (const Case& c : cases) {
            f.dialogs.messages.clear();
            // A No is queued before each click, so an offered rename is turned down and every case
            // starts from the same names.
            f.dialogs.answer(Answer::No);
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(c.x, top));
            const bool asked =
                !f.dialogs.messages.empty() && f.dialogs.messages[0].title == "Change Name?";
            QVERIFY2(asked == c.asks, qPrintable(QString::number(c.x - left)));
        }
    }

    void deletingARecordTakesItsRowFromTheGrid() {
        Fixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        // The Yes is queued after the menu command, so it is the click on row index 1 that picks
        // the record and gets the confirmation.
        f.window->mainMenu().action("mnuLobetrackerDeleteRecordSingle")->trigger();
        f.dialogs.answer(Answer::Yes);
        const QRect row2 = f.grid().visualRect(f.grid().model()->index(1, 3));
        QTest::mouseClick(f.grid().viewport(), Qt::LeftButton, {}, row2.center());
        QCOMPARE(f.program.records.NumCamRecords(), 4);
        QCOMPARE(f.grid().model()->rowCount(), 5);
        // Four records are left plus the empty row. The row that held record 2 now shows "3 Cam
        // 3", and the comment box follows to Cam 3.
        QCOMPARE(f.cell(1, 0), QStringLiteral("3 Cam 3"));
        QCOMPARE(f.controls().recordComment->toPlainText(), QStringLiteral("Cam 3"));
    }

    void selectionAfterFillAndClicks() {
        Fixture f;
        // Filling the grid leaves one row selected, the first.
        QCOMPARE(f.grid().selectionModel()->selectedRows().size(), 1);
        QCOMPARE(f.grid().selectionModel()->selectedRows().front().row(), 0);

        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        const QRect row3 = f.grid().visualRect(f.grid().model()->index(2, 3));
        QTest::mouseClick(f.grid().viewport(), Qt::LeftButton, Qt::ControlModifier, row3.center());
        QCOMPARE(f.program.grid.GridCtrlDown, true);
        // In the grid's twips: inside column 3, behind the two hidden ones and
        // the grid lines.
        const GridModel& g = f.program.grid;
        // Columns 0 to 2 are hidden in "Basic", but GridMouseX still counts their twips and one
        // grid line after each, so a click in column 3 lands past left3.
        const int left3 = g.colWidth(0) + g.colWidth(1) + g.colWidth(2) + 3 * kGridLineTwips;
        QVERIFY(g.GridMouseX > left3 && g.GridMouseX < left3 + g.colWidth(3));
        // currentRow counts from 1: index 2 is record 3. The Ctrl-click changes no data.
        QCOMPARE(f.program.grid.currentRow, 3);
        QCOMPARE(f.controls().recordComment->toPlainText(), QStringLiteral("Cam 3"));
        QCOMPARE(f.program.window.DataChanged, std::int16_t(0));

        QTest::mouseClick(f.grid().viewport(), Qt::RightButton, {}, row3.center());
        QCOMPARE(
            QString::fromStdString(f.dialogs.texts().back()),
            QStringLiteral(
                "There are no commands which activate with the right mouse button click.\r\r"
                "However, you can assign a baseline graph record, or choose to change the time "
                "or date by holding the 'Ctrl' key while clicking on one of the first 3 columns "
                "on the left."));
    }

    // Leaving the comment box refills the grid, and the refill lets window
    // events run: the click that took the focus must still show its record.
    // Under X11 a click's release is often queued with its press: the second
    // round holds the release back until the refill lets events run.
    void clickWhileTheCommentBoxHasTheFocus() {
        for (const bool releaseQueued : {false, true}) {
            Fixture f;
            // The refill's event pump really runs Qt events here, so queued mouse events are
            // delivered in the middle of the refill.
            f.events.onEvents = [] { QCoreApplication::processEvents(); };
            f.window->show();
            QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
            ui::CommentBox& box = *f.controls().recordComment;
            QWidget* viewport = f.grid().viewport();
            const auto clickRow = [&](int record) {
                const QPoint at =
                    f.grid().visualRect(f.grid().model()->index(record - 1, 3)).center();
                if (!releaseQueued) {
                    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
                    return;
                }
                // The release is posted before the press is sent; it waits in the queue until the
                // refill lets events run, and processEvents delivers it at the latest.
                QCoreApplication::postEvent(viewport, new QMouseEvent(QEvent::MouseButtonRelease,
                                                                      at, viewport->mapToGlobal(at),
                                                                      Qt::LeftButton, Qt::NoButton,
                                                                      Qt::NoModifier));
                QTest::mousePress(viewport, Qt::LeftButton, {}, at);
                QCoreApplication::processEvents();
            };
            const auto typeInBox = [&](const QString& text) {
                box.setFocus();
                QTRY_VERIFY(box.hasFocus());
                // Ctrl+End puts the cursor at the end, so the typed text is appended to the
                // record's comment.
                QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
                QTest::keyClicks(&box, text);
            };

            clickRow(1);
            QCOMPARE(box.toPlainText(), QStringLiteral("Cam 1"));
            typeInBox(QStringLiteral(" edited"));
            clickRow(3);
            QCOMPARE(f.program.grid.currentRow, 3);
            QCOMPARE(box.toPlainText(), QStringLiteral("Cam 3"));
            // The edit went to record 1, not to the record clicked, and its name in the grid shows
            // the appended text.
            QCOMPARE(QString::fromStdString(f.program.records.comment(1)),
                     QStringLiteral("Cam 1 edited"));
            QCOMPARE(f.cell(0, 0), QStringLiteral("1 Cam 1 edited"));

            // Every click from the box, not only the first.
            typeInBox(QStringLiteral("x"));
            clickRow(4);
            QCOMPARE(box.toPlainText(), QStringLiteral("Cam 4"));
            // This time the box gets the focus but nothing is typed, so record 4 keeps "Cam 4"
            // while record 3 keeps its "x".
            box.setFocus();
            QTRY_VERIFY(box.hasFocus());
            clickRow(2);
            QCOMPARE(box.toPlainText(), QStringLiteral("Cam 2"));
            QCOMPARE(QString::fromStdString(f.program.records.comment(3)),
                     QStringLiteral("Cam 3x"));
            QCOMPARE(QString::fromStdString(f.program.records.comment(4)), QStringLiteral("Cam 4"));
        }
    }

    // With "Find Compression Ratio" on, record 2 of the shipped example has a
    // profile without a pressure trace, so no ratio. It is looked for once a
    // run: the recompute's notice shows once, over the window, and neither
    // the activation nor leaving the comment box brings it back.
    void startupRecomputeNoticeShowsOnceOverTheWindow() {
        test::TempFolder home;
        seedHomeFolder(home.path(), shippedData());
        Settings stored;
        stored.FindCompRatio = 1;
        const auto example = home / "Lobetrack Files" / "Example";
        stored.DataFilePath = example.string();
        test::writeAll(home / "AFConfig.qmi", configText(stored));
        // Real Qt boxes parented to the window; the BoxCloser closes each one and records its
        // text, parent and whether that parent was visible.
        ui::QtDialogs dialogs;
        test::CountingEventPump events;
        test::VirtualClock clock;
        Program program(ProgramFolder{home.path()}, {dialogs, events, clock});
        ui::MainWindow window(program);
        dialogs.setParent(&window);
        test::BoxCloser closer;
        const QString saved = QStringLiteral("6 records saved.");

        program.start({});
        window.refresh();
        window.show();
        QTRY_COMPARE(program.window.ModeSetupCount, std::int16_t(2)); // the activation ran
        QTRY_COMPARE(closer.count(saved), std::size_t{1});
        // The notice came up over the visible main window, not before it was shown.
        QCOMPARE(closer.seen.front().parent, &window);
        QVERIFY(closer.seen.front().parentVisible);

        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ui::CommentBox& box = *window.controls().recordComment;
        QTableView& grid = *window.controls().grid;
        // Focus leaves the comment box twice, through clicks on rows 2 and 1; neither may raise
        // the notice again, checked after a further 30 ms.
        for (int row : {2, 1}) {
            box.setFocus();
            QTRY_VERIFY(box.hasFocus());
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                              grid.visualRect(grid.model()->index(row - 1, 3)).center());
            QTRY_VERIFY(!box.hasFocus());
        }
        QTest::qWait(30);
        QCOMPARE(closer.count(saved), std::size_t{1});
        QCOMPARE(closer.seen.size(), std::size_t{1});
        // Nothing stands in for the missing ratio, in the record or in the file.
        for (int f = field::CompRatio; f <= field::Leakage; ++f)
            QCOMPARE(program.records.record(2).fields[static_cast<std::size_t>(f)], std::string());
        // In the data file the three lines after record 2's profile name "CP0000005.txt" must all
        // be empty; joining them checks all three at once.
        const auto lines = splitLines(test::readAll(example));
        const auto profile = std::find(lines.begin(), lines.end(), "CP0000005.txt");
        QVERIFY(lines.end() - profile > 3);
        QCOMPARE(profile[1] + profile[2] + profile[3], std::string());
    }

    void typingACommentRenamesTheRecord() {
        Fixture f;
        // Selects record 2 before typing in the box.
        f.program.gridSelectionChanged(2, 2);
        f.controls().recordComment->setPlainText(QStringLiteral("Hot street cam\nline two"));
        QCOMPARE(QString::fromStdString(f.program.records.comment(2)),
                 QStringLiteral("Hot street cam\r\nline two"));
        QCOMPARE(f.program.window.DataChanged, std::int16_t(1));
        emit f.controls().saveComment->clicked();
        // Save Comment gives the grid the comment's first line as the name and then empties the
        // box.
        QCOMPARE(f.cell(1, 0), QStringLiteral("2 Hot street cam"));
        QCOMPARE(f.controls().recordComment->toPlainText(), QString());

        f.controls().fileComment->setPlainText(QStringLiteral("Engine notes"));
        QCOMPARE(QString::fromStdString(f.program.records.DataFileComments),
                 QStringLiteral("Engine notes"));
    }

    void menusShowTheTable() {
        Fixture f;
        ui::MainMenu& menu = f.window->mainMenu();
        // Every item of the program's menu table has an action with the same visibility and check
        // state. Enabled state is compared only for visible items.
        for (const MenuItem& item : f.program.menu.items()) {
            QAction* action = menu.action(item.name);
            QVERIFY2(action, item.name.c_str());
            QCOMPARE(action->isVisible(), item.visible);
            // Qt takes a hidden action for a disabled one.
            if (item.visible)
                QVERIFY2(action->isEnabled() == item.enabled, item.name.c_str());
            QCOMPARE(action->isChecked(), item.checked);
        }
        QCOMPARE(menu.action("mnuAbout")->text(), QStringLiteral("About Lobetracker"));
        QCOMPARE(menu.action("mnuFileOpen")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        QVERIFY(!menu.action("mnuKestrovaHelp")->isVisible());
        QVERIFY(menu.action("mnuCRDontFind")->isChecked());
        QCOMPARE(menu.action("mnuGraphScale2")->text(), QStringLiteral("-0.05 to 0.4"));

        // The table can grow; the menu bar follows it.
        f.program.menu = MenuModel([&] {
            std::vector<MenuItem> items = f.program.menu.items();
            items.push_back({"mnuHelpExtra", "mnuHelp", "Extra", "", false, true, true});
            return items;
        }());
        f.window->refresh();
        QVERIFY(menu.action("mnuHelpExtra"));
        QCOMPARE(menu.action("mnuHelpExtra")->text(), QStringLiteral("Extra"));
    }

    void kestrovaActivation() {
        Fixture f;
        // With the launch flag set, activation shows the extra help item and raises one box;
        // triggering that item raises a second.
        f.program.window.LaunchedByKestrova = 1;
        f.window->activate();
        QVERIFY(f.window->mainMenu().action("mnuKestrovaHelp")->isVisible());
        QCOMPARE(f.dialogs.messages.size(), std::size_t{1});
        f.window->mainMenu().action("mnuKestrovaHelp")->trigger();
        QCOMPARE(f.dialogs.messages.size(), std::size_t{2});
    }

    void startupTipWindow() {
        Fixture f;
        // After three activations the tip timer is running with a 2000 ms interval.
        for (int i = 0; i < 3; ++i)
            f.window->activate();
        QVERIFY(f.window->tipTimer().isActive());
        QCOMPARE(f.window->tipTimer().interval(), 2000);
        QString caption, text;
        bool noButton = true;
        // The tip is modal, so helpTipTick blocks in its event loop; this zero-delay timer runs
        // inside that loop. It reads the tip, checks that its parts are stacked inside the window,
        // ticks "don't show again" and presses OK, which ends the wait.
        QTimer::singleShot(0, [&] {
            auto* tip = qobject_cast<ui::TipWindow*>(QApplication::activeModalWidget());
            QVERIFY(tip);
            caption = tip->windowTitle();
            text = tip->findChild<QLabel*>(QStringLiteral("TipText"))->text();
            // noButton starts true and is set to whether a "TipNo" button exists; the test expects
            // none.
            noButton = tip->findChild<QPushButton*>(QStringLiteral("TipNo")) != nullptr;
            // Everything inside the window, text above the check box above the buttons.
            const QRect label = tip->findChild<QLabel*>(QStringLiteral("TipText"))->geometry();
            const QRect box =
                tip->findChild<QCheckBox*>(QStringLiteral("DontShowAgain"))->geometry();
            const QRect ok = tip->findChild<QPushButton*>(QStringLiteral("TipOk"))->geometry();
            QVERIFY(tip->rect().contains(label) && tip->rect().contains(ok));
            QVERIFY(label.bottom() < box.top() && box.bottom() < ok.top());
            tip->findChild<QCheckBox*>(QStringLiteral("DontShowAgain"))->setChecked(true);
            tip->findChild<QPushButton*>(QStringLiteral("TipOk"))->click();
        });
        f.window->helpTipTick();
        QCOMPARE(caption, QStringLiteral("Example Crate Motor Cams"));
        QVERIFY(text.startsWith(
            QStringLiteral("You can click on 'Options' at the top of this screen")));
        QVERIFY(!noButton);
        // Ticking the box stores 2 for this tip, and the tip timer stops.
        QCOMPARE(f.program.settings.HelpTipState[2], std::int16_t(2));
        QVERIFY(!f.window->tipTimer().isActive());
    }

    // No logger on the port: the read times out, and the timer's ticks then do nothing.
    void f1StartsTheReadingTimerAndF2AsksAboutTheRawFile() {
        Fixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QVERIFY(!f.window->readingTimer().isActive());
        // With RecordToFile on, F2 asks about saving the data.
        f.program.settings.RecordToFile = 1; // F2 asks about the raw file
        QTest::keyClick(f.window.get(), Qt::Key_F1);
        QVERIFY(f.window->readingTimer().isActive());
        // F1 starts a 100 ms reading timer and hides the grid. With no logger on the port, the
        // read gives up at once with the com port box.
        QCOMPARE(f.window->readingTimer().interval(), 100);
        QVERIFY(!f.controls().grid->isVisible());
        QCOMPARE(QString::fromStdString(f.dialogs.texts().back()),
                 QStringLiteral("Not receiving data on Com Port 1"));
        const std::size_t shown = f.dialogs.messages.size();
        // A later tick raises no further box.
        f.window->readingTick();
        QCOMPARE(f.dialogs.messages.size(), shown);
        f.dialogs.answer(Answer::No);
        QTest::keyClick(f.window.get(), Qt::Key_F2);
        QCOMPARE(QString::fromStdString(f.dialogs.messages.back().title),
                 QStringLiteral("Save Data?"));
    }

    void closingWritesTheConfigurationAndChangedRecords() {
        test::TempFolder home;
        // Five odd lines. After closing, the first is rewritten as " 240 ", the second is emptied,
        // and the fourth keeps its tab and trailing space exactly; the file grows to 111 lines.
        test::writeAll(home / "AFConfig.qmi", "-5\r\nline two\r\nR3\r\n\tR4 \r\nR5\r\n");
        test::ScriptedDialogs dialogs;
        test::CountingEventPump events;
        test::VirtualClock clock;
        Program program(ProgramFolder{home.path()}, {dialogs, events, clock});
        program.start({});
        // DataChanged makes the close save the records to SavedCamData.qmi and report "0 records
        // saved." as its first box.
        program.window.DataChanged = 1;
        ui::MainWindow window(program);
        window.show();
        QVERIFY(window.close());

        const auto lines = splitLines(test::readAll(home / "AFConfig.qmi"));
        QCOMPARE(lines.size(), std::size_t{111});
        QCOMPARE(QString::fromStdString(lines[0]), QStringLiteral(" 240 "));
        QCOMPARE(QString::fromStdString(lines[1]), QString());
        QCOMPARE(QString::fromStdString(lines[3]), QStringLiteral("\tR4 "));
        QVERIFY(std::filesystem::exists(home / "Lobetrack Files" / "SavedCamData.qmi"));
        QCOMPARE(QString::fromStdString(dialogs.texts().at(0)), QStringLiteral("0 records saved."));
    }

    void exitFromTheMenuDeletesAnOldHandOff() {
        Fixture f;
        // A hand-off left from an earlier run is deleted by File Exit, which also hides the
        // window.
        test::writeAll(f.home / "KestrovaOut.txt", "old\r\n");
        f.window->show();
        f.window->mainMenu().action("mnuFileExit")->trigger();
        QVERIFY(!std::filesystem::exists(f.home / "KestrovaOut.txt"));
        QVERIFY(!f.window->isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
