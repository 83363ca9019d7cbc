/*
 * Tests the exit sequence, the startup help tip, the window's event handlers, updateForm's menu
 * checks and gauge range, and the menu model. Each test builds a ProgramBench, usually started and
 * shown, and acts through the program's public handlers. It then reads back the recorded dialog
 * texts, files in the bench's home folder, settings, layout and menu items. Two exit tests wrap
 * exitSequence in a failing write, and check that the program reports the failure and leaves the
 * files whole.
 */
#include <gtest/gtest.h>

#include <set>

#include "program_fixture.h"
#include "shell/update_form.h"
#include "support/full_disk.h"

namespace lt {
namespace {

using test::ProgramBench;

// Without the /ELB start, closing deletes an old KestrovaOut.txt and shows no message.
TEST(Exit, DeletesAnOldHandOffFileWhenNotStartedByKestrova) {
    ProgramBench bench;
    bench.startAndShow();
    test::writeAll(bench.home / "KestrovaOut.txt", "old hand-off\r\n");
    EXPECT_TRUE(bench.program.closeRequested());
    EXPECT_FALSE(std::filesystem::exists(bench.home / "KestrovaOut.txt"));
    EXPECT_TRUE(bench.dialogs.messages.empty());
    // Nothing was edited, so no SavedCamData.qmi appears.
    EXPECT_FALSE(std::filesystem::exists(bench.dataFile("SavedCamData.qmi")))
        << "nothing changed, nothing written";
}

TEST(Exit, StartedByKestrovaKeepsTheHandOffOnlyWithData) {
    // With the /ELB start, the exit message and whether KestrovaOut.txt is kept both follow the
    // window flag, set here to 1 or 0.
    for (const bool withData : {true, false}) {
        ProgramBench bench;
        bench.startAndShow({"/ELB"});
        test::writeAll(bench.home / "KestrovaOut.txt", "profile\r\n");
        bench.program.window.ReturnToKestrova = withData ? 1 : 0;
        bench.program.exitSequence();
        EXPECT_EQ(bench.dialogs.texts().back(), withData ? "Returning to Kestrova with data."
                                                         : "Returning to Kestrova without data.");
        EXPECT_EQ(std::filesystem::exists(bench.home / "KestrovaOut.txt"), withData);
    }
}

TEST(Exit, WritesChangedRecordsAndReportsAFailureButGoesOn) {
    ProgramBench bench;
    bench.writeDataFile("Engine", 2);
    bench.startAndShow();
    // Changing the file comment gives the records something to save.
    bench.program.fileCommentChanged("New general comment");
    // A folder where the configuration file belongs: its write must fail.
    std::filesystem::remove(bench.home / "AFConfig.qmi");
    std::filesystem::create_directories(bench.home / "AFConfig.qmi" / "blocked");
    bench.program.exitSequence();
    const auto texts = bench.dialogs.texts();
    // Two messages are expected, in this order: the count of saved records, then an "Exit Err = "
    // report. The comment still reaches the data file.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "2 records saved.");
    EXPECT_EQ(texts[1].rfind("Exit Err = ", 0), 0u) << texts[1];
    EXPECT_NE(test::readAll(bench.dataFile("Engine")).find("New general comment"),
              std::string::npos);
}

// The disk full at exit: each save says so and the exit goes on; the records
// file and the configuration are the old ones, whole, and no temporary copy
// is left beside them.
TEST(Exit, AFullDiskKeepsTheOldFilesWhole) {
    ProgramBench bench;
    bench.writeDataFile("Engine", 2);
    bench.startAndShow();
    bench.program.fileCommentChanged("New general comment");
    // A setting changes as well, so both the records and the configuration have new content to
    // write.
    bench.program.settings.GridDisplayChoice = 3;
    const std::string records = test::readAll(bench.dataFile("Engine"));
    const std::string config = test::readAll(bench.home / "AFConfig.qmi");
    // Collects every path in home and in "Lobetrack Files". Comparing the sets from before and
    // after the exit shows whether any extra file was left.
    const auto names = [&bench] {
        std::set<std::filesystem::path> all;
        for (const auto& folder : {bench.home.path(), bench.home / "Lobetrack Files"})
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                all.insert(entry.path());
        return all;
    };
    const auto before = names();
    {
        test::FullDisk full;
        bench.program.exitSequence();
    }
    // Two messages are expected: the records save failure, with the file's full path and its
    // folder, and then the exit error.
    EXPECT_EQ(bench.dialogs.texts(),
              (std::vector<std::string>{"ReadSavedCamDataEr: File too large  full path:" +
                                            bench.dataFile("Engine").string() +
                                            "  Pth$:" + (bench.home / "Lobetrack Files").string(),
                                        "Exit Err =  61"}));
    EXPECT_EQ(test::readAll(bench.dataFile("Engine")), records);
    EXPECT_EQ(test::readAll(bench.home / "AFConfig.qmi"), config);
    EXPECT_EQ(names(), before) << "no temporary copy is left";
}

TEST(StartupTip, ShownOnceFromTheFourthModeSetUp) {
    ProgramBench bench;
    int shown = 0;
    // The tip handler counts each showing, checks that the tip is number 2, and closes with OK
    // without "Don't show this again".
    bench.view.showTip = [&](StartupTip& tip) {
        ++shown;
        EXPECT_EQ(tip.HelpTipIndex, 2);
        tip.closeWithOk(false);
    };
    bench.startAndShow();
    // startAndShow plus one switch makes the third set-up. The timer is not armed, and a tick
    // shows nothing.
    bench.program.SwitchToTC(); // third
    EXPECT_FALSE(bench.program.tipTimer.running);
    bench.program.helpTipTimerTick();
    EXPECT_EQ(shown, 0);

    // The fourth set-up arms the timer at 2000 ms. The tick then shows the tip, sets
    // HelpTipState[2] to 1 and stops the timer.
    bench.program.SwitchToTC(); // fourth
    EXPECT_TRUE(bench.program.tipTimer.running);
    EXPECT_EQ(bench.program.tipTimer.intervalMs, 2000);
    bench.program.helpTipTimerTick();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(bench.program.settings.HelpTipState[2], 1);
    EXPECT_FALSE(bench.program.tipTimer.running);

    // Activating sets up again and re-arms the timer. State 1 keeps the tip hidden, yet that tick
    // leaves the timer running.
    bench.activate();
    EXPECT_TRUE(bench.program.tipTimer.running) << "later set-ups arm it again";
    bench.program.helpTipTimerTick();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(bench.program.tipTimer.running) << "a tick that shows nothing keeps ticking";

    // Shown this run only: after a restart the tip is due again.
    bench.program.exitSequence();
    Settings reread;
    ReadWriteConfig(ConfigDirection::Read, reread, bench.home / "AFConfig.qmi");
    EXPECT_EQ(reread.HelpTipState[2], 0);
}

TEST(StartupTip, DontShowThisAgainLastsAcrossRestarts) {
    ProgramBench bench;
    // State 2, stored before start, keeps the tip from showing through three more set-ups and a
    // tick.
    bench.stored.HelpTipState[2] = 2;
    int shown = 0;
    bench.view.showTip = [&](StartupTip&) { ++shown; };
    bench.startAndShow();
    for (int i = 0; i < 3; ++i)
        bench.program.SwitchToTC();
    bench.program.helpTipTimerTick();
    EXPECT_EQ(shown, 0);

    // The tip works on the settings' own HelpTipState array. Closing with the box ticked writes 2
    // into it, even after it was reset to 0.
    StartupTip tip(bench.program.settings.HelpTipState);
    bench.program.settings.HelpTipState[2] = 0;
    tip.closeWithOk(true);
    EXPECT_EQ(bench.program.settings.HelpTipState[2], 2);
}

TEST(StartupTip, HelpAndLayout) {
    ProgramBench bench;
    bench.program.startupTip.help(bench.dialogs);
    EXPECT_EQ(bench.dialogs.texts().at(0),
              "This message will not display again until you restart the program just by clicking "
              "on 'OK'.\r\rClick on 'Don't show this again' and then on 'OK' to never show this "
              "message again, even when you restart the program.\r\rYou can restart the displaying "
              "of these help tips by clicking on 'Preferences' at the top of the Main Screen and "
              "then clicking on 'Restart Displaying Help Tips'.");
    // The tip window is placed 1000 to the right of and 2000 below the given point: 300 and 450
    // give 1300 and 2450.
    const TipWindowModel tip = startupTipLayout(300, 450);
    EXPECT_EQ(tip.caption, "Example Crate Motor Cams");
    EXPECT_EQ(tip.window.left, 1300);
    EXPECT_EQ(tip.window.top, 2450);
    EXPECT_TRUE(tip.checkBoxVisible);
    EXPECT_FALSE(tip.noButtonVisible);
    EXPECT_TRUE(tip.helpButtonVisible);
    EXPECT_FALSE(tip.pointersVisible);
    // The label, the check box and the OK button are stacked top to bottom without overlap.
    EXPECT_LE(tip.label.bottom(), tip.checkBox.top);
    EXPECT_LE(tip.checkBox.bottom(), tip.okButton.top);
}

TEST(WindowEvents, F1AndF2AreTakenOtherKeysPassOn) {
    ProgramBench bench;
    // F1 and F2 are taken even without start. F5 and an empty name are passed on.
    EXPECT_TRUE(bench.program.keyPressed("F1"));
    EXPECT_TRUE(bench.program.keyPressed("F2"));
    EXPECT_FALSE(bench.program.keyPressed("F5"));
    EXPECT_FALSE(bench.program.keyPressed(""));
}

TEST(WindowEvents, ASmallWindowKeepsAMinimumGraphAreaUnderTheGrid) {
    ProgramBench bench;
    bench.startAndShow();
    const auto& layout = bench.program.layout;
    struct Case {
        int width, height;
        TwipsRect graph;
    };
    // The last two values follow the window: 10635 by 7000 gives 10195 by 4040, that is 440 and
    // 2960 less. For 5439 by 4959 this would give 4999 by 1999, which is held at 5000 by 2000.
    const Case cases[] = {
        {10635, 7000, {120, 2000, 10195, 4040}},
        {5439, 4959, {120, 2000, 5000, 2000}},
        {15000, 9000, {120, 2000, 14560, 6040}},
    };
    for (const Case& c : cases) {
        bench.program.resized(c.width, c.height);
        EXPECT_EQ(layout[Control::GraphArea].rect, c.graph) << c.width;
        EXPECT_EQ(layout[Control::RecordsGrid].rect, c.graph) << c.width;
        // The print picture is placed 500 beyond the window's width.
        EXPECT_EQ(layout[Control::PrintPicture].rect.left, c.width + 500);
    }
    // The columns follow the new width: "Basic" shares it among 8 data columns.
    EXPECT_EQ(bench.program.grid.colWidth(3), 1500);
}

TEST(WindowEvents, AGridClickCollapsesTheSelectionAndShowsTheComment) {
    ProgramBench bench;
    bench.writeDataFile("Engine", 5);
    bench.startAndShow();
    // Rows 2 to 4 are selected, then row 2 is clicked. The selection collapses to row 2, the click
    // is flagged as landing on a multi-row selection, and record 2's comment is shown.
    bench.program.gridSelectionChanged(2, 4);
    bench.program.GridClick(2);
    EXPECT_EQ(bench.program.grid.currentRow, 2);
    EXPECT_EQ(bench.program.grid.selEndRow, 2);
    EXPECT_TRUE(bench.program.grid.clickedMultiRowSelection);
    EXPECT_EQ(bench.program.comments.recordText, "Cam 2");
    EXPECT_EQ(bench.program.window.DataChanged, 0) << "showing a comment is no edit";

    // A second click, on the now single-row selection, clears the flag.
    bench.program.GridClick(2);
    EXPECT_FALSE(bench.program.grid.clickedMultiRowSelection);
}

TEST(WindowEvents, TheRightButtonOnlyExplainsAndOtherPressesAreNoted) {
    ProgramBench bench;
    bench.startAndShow();
    // A left press with Ctrl down notes the Ctrl state and the x position.
    bench.program.gridMousePressed(MouseButton::Left, true, 1234);
    EXPECT_TRUE(bench.program.grid.GridCtrlDown);
    EXPECT_EQ(bench.program.grid.GridMouseX, 1234);
    // A right press without Ctrl leaves the noted Ctrl state set and shows one explaining message.
    bench.program.gridMousePressed(MouseButton::Right, false, 99);
    EXPECT_TRUE(bench.program.grid.GridCtrlDown) << "the right button records nothing";
    ASSERT_EQ(bench.dialogs.texts().size(), 1u);
    EXPECT_EQ(bench.dialogs.texts()[0].substr(0, 74),
              "There are no commands which activate with the right mouse button click.\r\rH");
}

TEST(UpdateForm, ChecksFollowTheSettings) {
    struct Case {
        std::int16_t lineThickness, report, scale, findCR, crate;
        const char* thickness;
        const char* reportItem;
        double min, max;
    };
    // The last case's values are out of range. They fall back to the thin line, no report, the
    // first scale and its gauge range of -0.1 to 1.0. FindCompRatio 3 checks "Don't find", and
    // crate 0 checks neither baseline.
    const Case cases[] = {
        {0, 0, 0, 0, 0, "mnuLineThin", "mnuReportNone", -0.1, 1.0},
        {1, 1, 1, 1, 1, "mnuLineThick", "mnuReportInclude", -0.05, 0.5},
        {2, 2, 2, 1, 2, "mnuLineThickest", "mnuReportWithDifferences", -0.05, 0.4},
        {7, 5, 9, 3, 0, "mnuLineThin", "mnuReportNone", -0.1, 1.0},
    };
    for (const Case& c : cases) {
        ProgramBench bench;
        Settings& s = bench.program.settings;
        s.LineThickness = c.lineThickness;
        s.GraphReportChoice = c.report;
        s.GraphScaleIndex = c.scale;
        s.FindCompRatio = c.findCR;
        s.CrateCam = c.crate;
        // A value of 5 for DontAskLoggerTime must leave its item unchecked.
        s.DontAskLoggerTime = 5;
        const WindowState& window = bench.program.window;
        const MenuModel& menu = bench.program.menu;
        bench.program.updateForm();
        for (const char* item : {"mnuLineThin", "mnuLineThick", "mnuLineThickest"})
            EXPECT_EQ(menu.item(item).checked, std::string(item) == c.thickness) << item;
        for (const char* item : {"mnuReportNone", "mnuReportInclude", "mnuReportWithDifferences"})
            EXPECT_EQ(menu.item(item).checked, std::string(item) == c.reportItem) << item;
        // Only scale items 0 to 2 are shown and checked here; the other seven stay hidden.
        for (int i = 0; i < 10; ++i) {
            if (i < 3) { // the others belong to other modes
                EXPECT_EQ(menu.item(graphScaleItemName(i)).checked, i == c.scale) << i;
            }
            EXPECT_EQ(menu.item(graphScaleItemName(i)).visible, i < 3) << i;
        }
        EXPECT_EQ(menu.item("mnuCRFind").checked, c.findCR == 1);
        EXPECT_EQ(menu.item("mnuCRDontFind").checked, c.findCR != 1);
        EXPECT_EQ(menu.item("mnuLobetrackerBaseline602").checked, c.crate == 1);
        EXPECT_EQ(menu.item("mnuLobetrackerBaseline604").checked, c.crate == 2);
        EXPECT_FALSE(menu.item("mnuDontAskLoggerTime").checked);
        EXPECT_DOUBLE_EQ(window.GaugeMin, c.min);
        EXPECT_DOUBLE_EQ(window.GaugeMax, c.max);
        // GaugeScale is the reciprocal of the range. For -0.05 to 0.5 the range is 0.55, so the
        // scale is about 1.818.
        EXPECT_DOUBLE_EQ(window.GaugeScale, 1.0 / (c.max - c.min));
    }
}

TEST(UpdateForm, AdvancedModeShowsTheExtraTraceItems) {
    ProgramBench bench;
    Settings& s = bench.program.settings;
    s.GraphExtraData = 1;
    bench.program.window.AdvancedMode = 1;
    const MenuModel& menu = bench.program.menu;
    // In advanced mode with extra data 1, the setting is kept, RPM is checked, cylinder pressure
    // is shown and "no extra data" is unchecked.
    bench.program.updateForm();
    EXPECT_EQ(s.GraphExtraData, 1);
    EXPECT_TRUE(menu.item("mnuShowRPM").checked);
    EXPECT_TRUE(menu.item("mnuCylinderPressure").visible);
    EXPECT_FALSE(menu.item("mnuNoExtraData").checked);
}

TEST(Menus, EveryItemIsNamedAndUnbuiltCommandsAreDisabled) {
    ProgramBench bench;
    bench.start();
    const MenuModel& menu = bench.program.menu;
    for (const MenuItem& item : menu.items()) {
        // Every item name starts with "mnu", and every parent named by an item exists on the menu.
        EXPECT_EQ(item.name.rfind("mnu", 0), 0u) << item.name;
        if (!item.parent.empty()) {
            EXPECT_TRUE(menu.has(item.parent)) << item.name;
        }
    }
    EXPECT_EQ(menu.item("mnuAbout").caption, "About Lobetracker");
    EXPECT_EQ(menu.item("mnuGraphScale1").caption, "-0.05 to 0.5");
    EXPECT_TRUE(menu.item("mnuFileExit").enabled);
    EXPECT_TRUE(menu.item("mnuReportAfterGraphing").enabled);
    // Remote access is shown but greyed. RPM noise editing and strip chart time are hidden.
    EXPECT_FALSE(menu.item("mnuRemoteAccess").enabled);
    EXPECT_TRUE(menu.item("mnuRemoteAccess").visible);
    EXPECT_FALSE(menu.item("mnuEditRPMNoise").visible);
    EXPECT_FALSE(menu.item("mnuStripChartTime").visible);
}

// The screen prints itself; the program only passes the commands on.
TEST(Menus, PrintAndPrinterSetupGoToTheScreen) {
    // Records the print and printer-setup requests the screen receives, in order.
    struct PrintingView : HeadlessView {
        std::vector<std::string> asked;
        void printWindow() override { asked.push_back("print"); }
        void printerSetup() override { asked.push_back("setup"); }
    };
    ProgramBench bench;
    PrintingView view;
    bench.program.attachView(view);
    bench.start();
    for (const char* name : {"mnuFilePrint", "mnuFilePrinterSetup"})
        EXPECT_TRUE(bench.program.menu.item(name).enabled) << name;
    EXPECT_TRUE(bench.program.runCommand("mnuFilePrinterSetup"));
    EXPECT_TRUE(bench.program.runCommand("mnuFilePrint"));
    EXPECT_EQ(view.asked, (std::vector<std::string>{"setup", "print"}));
    // The view is a local declared after the bench, so it is destroyed first. It is therefore
    // detached before the test ends.
    bench.program.detachView();
}

} // namespace
} // namespace lt
