/*
 * Drives the whole program through ProgramBench and checks what the window, layout, grid and
 * dialogs hold afterwards. Each test prepares stored settings and data files, then brings the
 * window up with start() or startAndShow(). activate() then runs another mode set-up. Start-up is
 * checked for mode, grid shape, caption, the read time-out measured on the bench's virtual clock,
 * and an advanced-only setting being dropped. Activation is checked with and without the Kestrova
 * launch argument. Later set-ups must keep the window on screen, keep unsaved edits and keep an
 * adopted data file.
 */
#include <gtest/gtest.h>

#include "program_fixture.h"
#include "records/adjust_grid.h"
#include "shell/kestrova_instructions.h"

namespace lt {
namespace {

using test::ProgramBench;

// The stored values reach the program only through its configuration read at start. StripChartTime
// is stored as 30 but reads back as 240, so start-up replaces the stored value.
TEST(StartUp, SetsUpTheCamProfileModeGridAndCaption) {
    ProgramBench bench;
    bench.stored.GridDisplayChoice = 1;
    bench.stored.FindCompRatio = 1;
    bench.stored.StripChartTime = 30;
    // Five records give seven grid rows: the caption row, one row per record and an empty last
    // row.
    bench.writeDataFile("Dyno day", 5);
    bench.start();
    const Program& p = bench.program;

    EXPECT_EQ(p.window.CamMode, 1);
    EXPECT_EQ(p.window.ModeSetupCount, 1);
    EXPECT_EQ(p.settings.StripChartTime, 240);
    EXPECT_EQ(p.settings.FlowUnits, "Lift");
    EXPECT_EQ(p.window.caption, "Lobetracker Data Logger - Quillmark Inc.   [ Dyno day ]");
    // Display choice 1 gives 28 columns. GridLastCol is the index of the last column, so it is one
    // less than the count.
    EXPECT_EQ(p.grid.cols(), 28);
    EXPECT_EQ(p.grid.GridLastCol, 27);
    EXPECT_EQ(p.grid.rows(), 7);
    // The first column joins the record number with its comment, here "5" and "Cam 5".
    EXPECT_EQ(p.grid.cell(5, 0), "5 Cam 5");
    EXPECT_EQ(p.grid.cell(5, 3), "107.50");
    EXPECT_EQ(p.records.DataFileComments, "Whole file comment\r\n");
    // With the records grid showing, the graph area is hidden, and so are the listed label and
    // buttons.
    EXPECT_FALSE(p.layout[Control::GraphArea].visible);
    EXPECT_TRUE(p.layout[Control::RecordsGrid].visible);
    EXPECT_FALSE(p.layout[Control::UnitsLabel2].visible);
    EXPECT_FALSE(p.layout[Control::StartButton].visible);
    EXPECT_FALSE(p.layout[Control::CamDataButton].visible);
    ASSERT_EQ(p.layout.displayItems.size(), 6u);
    EXPECT_EQ(p.layout.displayItems[5], "Basic+Cam File Name");
    EXPECT_EQ(p.layout.displayIndex, 1);
    // Selecting "All Data" laid the columns out for the grid's width.
    EXPECT_EQ(p.grid.colWidth(1),
              standardColumnWidth(p.layout[Control::RecordsGrid].rect.width, 27));
    EXPECT_EQ(p.window.StopRequested, 1);
    // The refill found every ratio missing: they were recomputed and saved.
    EXPECT_EQ(bench.dialogs.texts(), std::vector<std::string>{"5 records saved."});
}

// The pump hook counts only the event calls made once the Display list has items. Calls from
// earlier start-up steps therefore do not add to the cycle count.
TEST(StartUp, MeasuresTheReadTimeOutOnVirtualTime) {
    ProgramBench bench;
    // The measurement is the last step, after the "Display" list was filled.
    int eventsAfterList = 0;
    bench.events.onEvents = [&] {
        if (!bench.program.layout.displayItems.empty())
            ++eventsAfterList;
    };
    bench.start();
    // One counted call comes from picking the list entry, not from the measurement. For example,
    // 251 counted calls give 250 cycles and a ReadTimeoutCycles of 1000.
    const int cycles = eventsAfterList - 1; // picking the list entry lets events run once
    EXPECT_EQ(bench.program.window.ReadTimeoutCycles, 4 * cycles);
    EXPECT_NEAR(cycles, 250, 1) << "half a second of 2 ms polling cycles";
    // About half a second has passed on the virtual clock, so the measurement ran on bench time
    // and not wall time.
    EXPECT_NEAR(bench.clock.elapsed(), 0.5, 0.003);
    EXPECT_EQ(bench.program.window.StopRequested, 1);
}

// Start clears the stored value. exitSequence then writes the cleared value back to AFConfig.qmi,
// as the fresh read shows.
TEST(StartUp, AGraphExtraDataSettingIsDroppedOutsideAdvancedMode) {
    ProgramBench bench;
    bench.stored.GraphExtraData = 2;
    bench.start();
    EXPECT_EQ(bench.program.settings.GraphExtraData, 0);
    EXPECT_FALSE(bench.program.menu.item("mnuShowRPM").visible);
    bench.program.exitSequence();
    Settings reread;
    ReadWriteConfig(ConfigDirection::Read, reread, bench.home / "AFConfig.qmi");
    EXPECT_EQ(reread.GraphExtraData, 0);
}

// An argument holding "ELB" after -x marks a Kestrova launch. The instructions show at start and
// at each activation, and the window is centred in 21000 by 15000 twips. For example, a width of
// 10000 gives a left of 5500.
TEST(Activation, StartedByKestrovaShowsTheInstructionsEachTimeAndCentres) {
    ProgramBench bench;
    bench.startAndShow({"-x", "abc/ELBdef"});
    const std::string expected = std::string(
        "You are now in the Lobetracker program (or will be as soon as you click OK).  To open a "
        "cam "
        "profile and take it back to the Kestrova, you need to create a Graph of the profile you "
        "want.  You can open most any file in this Lobetracker, click on the record (row) which "
        "contains a Cam Profile file, then click on the 'Graph Profile' button.\r\rThen click on "
        "the 'Send to Kestrova' button at the upper right corner of the graph.  The Lobetracker "
        "program will close and you will be returned to the Kestrova.  The Kestrova will then read "
        "in this cam profile and let you save it to a new file name of your choosing.\r\rClick on "
        "'Send to Kestrova Help' at the top of the Lobetracker screen to review these instructions "
        "again.");
    ASSERT_EQ(bench.dialogs.texts(), std::vector<std::string>{expected});
    EXPECT_EQ(bench.dialogs.messages[0].buttons, Buttons::Ok);
    EXPECT_EQ(bench.dialogs.messages[0].shownTitle(), "Lobetracker");
    EXPECT_TRUE(bench.program.menu.item("mnuKestrovaHelp").visible);
    const TwipsRect w = bench.program.layout.window;
    EXPECT_EQ(w.left, (21000 - w.width) / 2);
    EXPECT_EQ(w.top, (15000 - w.height) / 2);
    EXPECT_TRUE(bench.program.layout.moveRequested);

    // After a move to the corner, the next activation shows the box again and re-centres the
    // window. ModeSetupCount counts start, show and this activation.
    bench.program.moved(0, 0);
    bench.activate();
    EXPECT_EQ(bench.dialogs.texts().size(), 2u);
    EXPECT_EQ(bench.program.layout.window.left, (21000 - w.width) / 2);
    EXPECT_EQ(bench.program.window.ModeSetupCount, 3);

    // The help command shows the same text as kKestrovaInstructions.
    bench.program.showKestrovaHelp();
    EXPECT_EQ(bench.dialogs.texts().back(), kKestrovaInstructions);
}

TEST(Activation, WithoutKestrovaNoBoxAndNoMenu) {
    ProgramBench bench;
    // "/elb" in lower case does not match the marker, so no box shows and the help item stays
    // hidden.
    bench.startAndShow({"/elb"});
    EXPECT_EQ(bench.program.window.LaunchedByKestrova, 0) << "the test is case-sensitive";
    EXPECT_TRUE(bench.dialogs.messages.empty());
    EXPECT_FALSE(bench.program.menu.item("mnuKestrovaHelp").visible);
    EXPECT_EQ(bench.program.window.ModeSetupCount, 2);
}

// The next mode set-up clamps a window that was moved off the top-left and shrunk below the
// minimum. Left and top go to 0 and the height rises to 7000.
TEST(ModeSetUp, KeepsTheWindowOnTheScreenAndTallEnough) {
    ProgramBench bench;
    bench.start();
    bench.program.moved(-300, -20);
    bench.program.resized(4000, 3000);
    bench.program.SwitchToTC();
    const TwipsRect w = bench.program.layout.window;
    EXPECT_EQ(w.left, 0);
    EXPECT_EQ(w.top, 0);
    EXPECT_EQ(w.height, 7000);
    EXPECT_TRUE(bench.program.layout.moveRequested);
}

// Activation must not reread the data file over an unsaved comment edit. The grid's first column
// shows only the comment's first line.
TEST(ModeSetUp, KeepsUnsavedEditsInsteadOfReadingTheFileAgain) {
    ProgramBench bench;
    bench.writeDataFile("Engine", 3);
    bench.startAndShow();
    bench.program.gridSelectionChanged(2, 2);
    bench.program.recordCommentChanged("Edited\r\nnot saved yet");
    bench.activate();
    EXPECT_EQ(bench.program.records.comment(2), "Edited\r\nnot saved yet");
    EXPECT_EQ(bench.program.grid.cell(2, 0), "2 Edited");
}

// adoptDataFile makes the second file current. The next set-up keeps it, so the record count,
// DataFilePath and caption all follow that file.
TEST(ModeSetUp, ADataFileTakenOverStaysCurrentAtTheNextSetUp) {
    ProgramBench bench;
    bench.writeDataFile("First", 2);
    const std::string second = bench.dataFile("Second").string();
    test::writeAll(second, test::dataFileText(4));
    bench.startAndShow();
    ASSERT_EQ(bench.program.records.NumCamRecords(), 2);
    bench.program.adoptDataFile(second);
    bench.activate();
    EXPECT_EQ(bench.program.records.NumCamRecords(), 4);
    EXPECT_EQ(bench.program.settings.DataFilePath, second);
    EXPECT_EQ(bench.program.window.caption,
              "Lobetracker Data Logger - Quillmark Inc.   [ Second ]");
}

} // namespace
} // namespace lt
