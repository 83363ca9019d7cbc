/*
 * Exercises BaselineCommands on a six-row grid whose column 24 names each record's profile file.
 * The tests cover marking the baseline row with " *", choosing a row in picking mode, assigning a
 * crate baseline from the master files, and turning the baseline off. Each command writes its
 * result into the shared Settings, such as the profile file, file name, CrateCam and record
 * fields. Messages go through the scripted dialogs, so the tests can compare the exact texts
 * shown.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "records/baseline_commands.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"

namespace lt::test {
namespace {

// Row 1 has an upper-case profile name and row 2 a mixed-case one with a value in column 15. Row 3
// has no file, and row 4 has a name that is not a plain profile file. The two folders are created
// so that crate assignment has a source and a destination.
struct BaselineFixture {
    BaselineFixture() {
        // Twenty-five columns make 24 the last column, which holds the profile file name.
        grid.setSize(6, 25);
        grid.setCell(1, 0, "1 Street cam");
        grid.setCell(1, 24, "CP0000012.txt");
        grid.setCell(2, 0, "2");
        grid.setCell(2, 24, "cp0000011.TXT");
        grid.setCell(2, 15, ".0878906");
        grid.setCell(3, 0, "3 No file");
        grid.setCell(4, 0, "4 Odd name");
        grid.setCell(4, 24, "CP../../etc.txt/x");
        std::filesystem::create_directories(home / "Cam-Crate-Baseline");
        std::filesystem::create_directories(home / "Cam Profiles");
    }

    // The data file gets 50 lines, with a quoted name on the first and a number on each other
    // line. The crate test expects these to come back as BaselineRecordFields 0 to 49, with the
    // quotes dropped.
    void shipCrate(const std::string& crate, const std::string& digit) {
        std::string cells;
        for (int i = 0; i < 50; ++i)
            cells += (i == 0 ? "\"1 GM " + crate + " crate cam\"" : std::to_string(i)) + "\r\n";
        writeAll(home / ("Cam-Crate-Baseline/" + crate + "-Base-Data.qmi"), cells);
        writeAll(home / ("Cam-Crate-Baseline/CP000000" + digit + ".txt"), "master profile\r\n");
        writeAll(home / ("Cam-Crate-Baseline/GM " + crate), "master data\r\n");
    }

    GridModel grid;
    Settings settings;
    std::string DataFileName = "Shop/Monday";
    TempFolder home;
    ProgramFolder folder{home.path()};
    ScriptedDialogs dialogs;
    CountingEventPump events;
    VirtualClock clock;
    int updates = 0;
    // The update callback only counts calls, so tests can check that a successful pick refreshes
    // the view exactly once.
    BaselineCommands commands{
        BaselineHost{grid, settings, DataFileName, folder, dialogs, events, [this] { ++updates; }}};
};

// The file name match ignores case, because CP0000011.txt finds cp0000011.TXT. When the first cell
// holds only a number, the record name becomes "Record" plus the marked cell. Otherwise it is the
// unmarked cell text.
TEST(BaselineMarker, MarksTheRowOfTheProfileAndKeepsItsCells) {
    BaselineFixture f;
    f.settings.BaselineProfileFile = "CP0000011.txt";
    f.commands.MarkGridBaselineGraph();
    EXPECT_EQ(f.grid.cell(2, 0), "2 *");
    EXPECT_EQ(f.settings.BaselineRecordName, "Record 2 *");
    EXPECT_EQ(f.settings.BaselineRecordFields[15], ".0878906");
    EXPECT_EQ(f.settings.BaselineRecordFields[24], "cp0000011.TXT");
    EXPECT_TRUE(hasBaselineMarker(f.grid.cell(2, 0)));

    // Marking a second profile removes the marker from the first row before adding it to the new
    // one.
    f.settings.BaselineProfileFile = "CP0000012.txt";
    f.commands.MarkGridBaselineGraph();
    EXPECT_EQ(f.grid.cell(2, 0), "2");
    EXPECT_EQ(f.grid.cell(1, 0), "1 * Street cam");
    EXPECT_EQ(f.settings.BaselineRecordName, "1 Street cam");

    // A blank profile name matches no row, so it only clears the marker.
    f.settings.BaselineProfileFile = " ";
    f.commands.MarkGridBaselineGraph();
    EXPECT_EQ(f.grid.cell(1, 0), "1 Street cam");
}

// Picking row 1 copies its profile and the current DataFileName into the settings, resets CrateCam
// to 0 and leaves picking mode. It also marks the row and shows one confirmation.
TEST(BaselinePick, ARowWithAProfileBecomesTheBaseline) {
    BaselineFixture f;
    f.settings.CrateCam = 1;
    f.commands.chooseBaselineGraph();
    EXPECT_TRUE(f.commands.ChoosingBaseline);
    EXPECT_EQ(f.commands.pickBaseline(1), PickOutcome::Continue);
    EXPECT_EQ(f.settings.BaselineProfileFile, "CP0000012.txt");
    EXPECT_EQ(f.settings.BaselineFileName, "Shop/Monday");
    EXPECT_EQ(f.settings.CrateCam, 0);
    EXPECT_FALSE(f.commands.ChoosingBaseline);
    EXPECT_EQ(f.grid.cell(1, 0), "1 * Street cam");
    EXPECT_EQ(f.dialogs.texts().back(), "CP0000012.txt will now be the baseline graph.  It will be "
                                        "marked with an asterics in the first column.");
    EXPECT_EQ(f.updates, 1);
}

// Both refused rows return Stop but keep picking mode on, so the next click can still choose a
// row. No baseline is stored.
TEST(BaselinePick, RefusesRowsWithoutAPlainProfileFileAndKeepsChoosing) {
    for (int row : {3, 4}) {
        BaselineFixture f;
        f.commands.ChoosingBaseline = true;
        EXPECT_EQ(f.commands.pickBaseline(row), PickOutcome::Stop);
        EXPECT_TRUE(f.commands.ChoosingBaseline);
        EXPECT_EQ(f.settings.BaselineProfileFile, "");
        EXPECT_EQ(
            f.dialogs.texts(),
            std::vector<std::string>{
                "This data set does not have a data file.  Try clicking on a different row."});
    }
}

// Picking the row that is already marked ends picking mode and still resets CrateCam. The marker
// stays in place.
TEST(BaselinePick, TheMarkedRowIsAlreadyTheBaseline) {
    BaselineFixture f;
    f.settings.BaselineProfileFile = "CP0000012.txt";
    f.commands.MarkGridBaselineGraph();
    f.settings.CrateCam = 2;
    f.commands.ChoosingBaseline = true;
    EXPECT_EQ(f.commands.pickBaseline(1), PickOutcome::Stop);
    EXPECT_EQ(f.dialogs.texts(),
              std::vector<std::string>{"This record is a already marked as the baseline."});
    EXPECT_FALSE(f.commands.ChoosingBaseline);
    EXPECT_EQ(f.settings.CrateCam, 0);
    EXPECT_EQ(f.grid.cell(1, 0), "1 * Street cam");
}

// The click waits 0.1 s on the virtual clock and then picks row 2 as a normal pick would.
TEST(BaselinePick, CtrlClickOnTheRecordColumnPicksAfterAPause) {
    BaselineFixture f;
    f.commands.baselineTargetClick(2, f.clock);
    EXPECT_DOUBLE_EQ(f.clock.elapsed(), 0.1);
    EXPECT_EQ(f.settings.BaselineProfileFile, "cp0000011.TXT");
}

// These cases pin the x boundaries with column 0 at 1000 and columns 1 and 2 at 5: below 1000
// gives Baseline, up to 1024 gives Time, 1025 to 1049 gives Date, and from 1050 there is no
// target.
TEST(BaselineCtrlTarget, FirstThreeColumns) {
    BaselineFixture f;
    f.grid.setColWidth(0, 1000);
    f.grid.setColWidth(1, 5);
    f.grid.setColWidth(2, 5);
    const struct {
        int x;
        GridCtrlTarget target;
    } cases[] = {{999, GridCtrlTarget::Baseline},
                 {1024, GridCtrlTarget::Time},
                 {1025, GridCtrlTarget::Date},
                 {1049, GridCtrlTarget::Date},
                 {1050, GridCtrlTarget::None}};
    for (const auto& c : cases) {
        f.grid.GridMouseX = c.x;
        EXPECT_EQ(gridCtrlTarget(f.grid), c.target) << c.x;
    }
}

// The master profile replaces a copy the user had changed, and the master data is copied next to
// it. The settings take the crate's profile, the data name and the CrateCam passed in. The earlier
// row marker is cleared, and no dialog appears.
TEST(CrateBaseline, CopiesTheMasterFilesAndSetsTheBaseline) {
    BaselineFixture f;
    f.shipCrate("602", "3");
    writeAll(f.home / "Cam Profiles/CP0000003.txt", "changed by the user\r\n");
    f.settings.BaselineProfileFile = "CP0000012.txt";
    f.commands.MarkGridBaselineGraph();
    f.commands.AssignCrateBaseline("602", "3", 1);
    EXPECT_TRUE(f.dialogs.messages.empty());
    EXPECT_EQ(readAll(f.home / "Cam Profiles/CP0000003.txt"), "master profile\r\n");
    EXPECT_EQ(readAll(f.home / "Cam Profiles/GM 602"), "master data\r\n");
    EXPECT_EQ(f.settings.BaselineProfileFile, "CP0000003.txt");
    EXPECT_EQ(f.settings.BaselineFileName, "GM 602");
    EXPECT_EQ(f.settings.CrateCam, 1);
    EXPECT_EQ(f.settings.BaselineRecordFields[0], "1 GM 602 crate cam");
    EXPECT_EQ(f.settings.BaselineRecordFields[49], "49");
    EXPECT_EQ(f.settings.BaselineRecordName, "1 GM 602 crate cam");
    EXPECT_EQ(f.grid.cell(1, 0), "1 Street cam"); // the old marker is gone
}

// With both master data files gone, one warning appears, CrateCam and the profile stay unset, and
// the master profile is still copied.
TEST(CrateBaseline, AMissingMasterFileIsReportedOnceAndNothingIsSet) {
    BaselineFixture f;
    f.shipCrate("604", "4");
    std::filesystem::remove(f.home / "Cam-Crate-Baseline/GM 604");
    std::filesystem::remove(f.home / "Cam-Crate-Baseline/604-Base-Data.qmi");
    f.commands.AssignCrateBaseline("604", "4", 2);
    EXPECT_EQ(f.dialogs.texts(),
              std::vector<std::string>{"604 Baseline file seems corrupted.  Setting this as the "
                                       "baseline via this method is not possible."});
    EXPECT_EQ(f.settings.CrateCam, 0);
    EXPECT_EQ(f.settings.BaselineProfileFile, "");
    // The steps after the failing one still ran.
    EXPECT_EQ(readAll(f.home / "Cam Profiles/CP0000004.txt"), "master profile\r\n");
}

// Turning the baseline off clears the profile, CrateCam, picking mode and the marker, and shows
// one notice.
TEST(BaselineOff, ForgetsTheBaselineAndItsMarker) {
    BaselineFixture f;
    f.settings.BaselineProfileFile = "CP0000012.txt";
    f.settings.CrateCam = 1;
    f.commands.MarkGridBaselineGraph();
    f.commands.ChoosingBaseline = true;
    f.commands.turnOffBaselineGraph();
    EXPECT_EQ(f.settings.BaselineProfileFile, "");
    EXPECT_EQ(f.settings.CrateCam, 0);
    EXPECT_FALSE(f.commands.ChoosingBaseline);
    EXPECT_EQ(f.grid.cell(1, 0), "1 Street cam");
    EXPECT_EQ(f.dialogs.texts(),
              std::vector<std::string>{
                  "A Baseline (comparison) graph will no longer be included on the graph."});
}

} // namespace
} // namespace lt::test
