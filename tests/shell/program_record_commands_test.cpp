// The record commands as the window runs them: menu commands by name, and
// grid clicks after a mouse press that noted the Ctrl key and the position.
#include <gtest/gtest.h>

#include "program_fixture.h"
#include "records/saved_records.h"

namespace lt {
namespace {

using test::ProgramBench;

struct RecordsBench : ProgramBench {
    RecordsBench() {
        writeDataFile("Engine", 5);
        std::filesystem::create_directories(home / "Cam Profiles");
        for (int r = 1; r <= 5; ++r)
            test::writeAll(profile(r), "profile\r\n");
        startAndShow();
        dialogs.messages.clear();
    }
    std::filesystem::path profile(int r) const {
        return home / "Cam Profiles" / ("CP000000" + std::to_string(r) + ".txt");
    }
    const GridModel& grid() const { return program.grid; }
    // A left press with or without Ctrl at x, then the click on row.
    void click(int row, int x, bool ctrl = false) {
        program.gridMousePressed(MouseButton::Left, ctrl, x);
        program.gridSelectionChanged(row, row);
        program.GridClick(row);
    }
    int timeX() const { return grid().colWidth(0) + 10; }
    int dateX() const { return grid().colWidth(0) + grid().colWidth(1) + 25; }
    int profileX() const {
        int left = 0;
        for (int col = 0; col < 24; ++col)
            left += grid().colWidth(col) + kGridLineTwips;
        return left + 40;
    }
    // The data file as the next run reads it.
    RecordTable reread() {
        RecordTable table;
        Settings settings = program.settings;
        std::string name;
        SavedRecordsContext context{table, settings, name, program.folder, dialogs, events, {}};
        ReadSavedCamData(context, SavedDataMode::Read);
        return table;
    }
};

TEST(RecordCommands, TheMenuCommandsRunAndExplain) {
    RecordsBench bench;
    bench.program.refreshMenus();
    for (const char* name : {"mnuLobetrackerDeleteRecordSingle", "mnuLobetrackerDeleteRecordRange",
                             "mnuResetRecordTimeDate"})
        EXPECT_TRUE(bench.program.menu.item(name).enabled) << name;
    bench.dialogs.type(std::nullopt);
    EXPECT_TRUE(bench.program.runCommand("mnuLobetrackerDeleteRecordRange"));
    EXPECT_TRUE(bench.program.runCommand("mnuResetRecordTimeDate"));
    EXPECT_EQ(bench.dialogs.texts(),
              std::vector<std::string>{"To reset the time or date for a particular record, click "
                                       "on the time or date while holding down the Ctrl key."});
    EXPECT_EQ(bench.program.records.NumCamRecords(), 5);
}

TEST(RecordCommands, DeleteOneRecordTakesTheNextClickBeforeABaselinePick) {
    RecordsBench bench;
    bench.program.baseline.ChoosingBaseline = true;
    EXPECT_TRUE(bench.program.runCommand("mnuLobetrackerDeleteRecordSingle"));
    bench.dialogs.answer(Answer::Yes);
    bench.click(2, 100);

    EXPECT_EQ(bench.dialogs.texts()[0],
              "Now go directly to the 'Grid' of data records and click on it (in any column).  "
              "The program will ask if you want this record Permanently Deleted.");
    ASSERT_EQ(bench.program.records.NumCamRecords(), 4);
    EXPECT_EQ(bench.program.records.comment(2), "Cam 3");
    EXPECT_FALSE(std::filesystem::exists(bench.profile(2)));
    EXPECT_TRUE(std::filesystem::exists(bench.profile(3)));
    EXPECT_EQ(bench.grid().cell(2, 0), "3 Cam 3");
    // The click goes on: the comment of the record now in that row shows.
    EXPECT_EQ(bench.program.comments.recordText, "Cam 3");
    EXPECT_TRUE(bench.program.baseline.ChoosingBaseline);
    EXPECT_TRUE(bench.program.settings.BaselineProfileFile.empty());

    // The mode lasts for one click.
    bench.click(2, 100);
    EXPECT_EQ(bench.program.records.NumCamRecords(), 4);
}

TEST(RecordCommands, CtrlClickOnTheDateOffersTodayAndCancelChangesNothing) {
    RecordsBench bench;
    bench.dialogs.type(std::nullopt);
    bench.click(3, bench.dateX(), true);
    ASSERT_EQ(bench.dialogs.inputs.size(), 1u);
    EXPECT_EQ(bench.dialogs.inputs[0].title, "Enter Desired Date");
    EXPECT_EQ(bench.dialogs.inputs[0].defaultText, "06/15/26");
    EXPECT_EQ(bench.program.records.record(3).fields[field::Date], "");
    EXPECT_EQ(bench.program.window.DataChanged, 0);
}

TEST(RecordCommands, ATimeEditIsWrittenAtExit) {
    RecordsBench bench;
    bench.dialogs.type("07:08:09");
    bench.click(2, bench.timeX(), true);
    ASSERT_EQ(bench.dialogs.inputs.size(), 1u);
    EXPECT_EQ(bench.dialogs.inputs[0].title, "Enter Desired Time");
    EXPECT_EQ(bench.grid().cell(2, 1), "07:08:09");
    // The window shows again: the edit must not be read over.
    bench.activate();
    bench.program.exitSequence();
    const RecordTable saved = bench.reread();
    ASSERT_EQ(saved.NumCamRecords(), 5);
    EXPECT_EQ(saved.record(2).fields[field::Time], "07:08:09");
    EXPECT_EQ(saved.record(3).fields[field::Time], "");
}

TEST(RecordCommands, RenameOnTheProfileColumnNamesTheClickedRecord) {
    RecordsBench bench;
    bench.program.displayChoicePicked(5); // "Basic+Cam File Name" shows the profile column
    bench.click(1, 100);
    ASSERT_EQ(bench.program.comments.recordText, "Cam 1");
    bench.dialogs.answer(Answer::Yes);
    bench.dialogs.type("Intake");
    bench.click(3, bench.profileX());

    EXPECT_EQ(bench.dialogs.messages.at(0).title, "Change Name?");
    EXPECT_EQ(bench.program.records.comment(3), "Intake\r\nCam 3");
    EXPECT_EQ(bench.program.records.comment(1), "Cam 1");
    EXPECT_EQ(bench.grid().cell(3, 0), "3 Intake");
    EXPECT_EQ(bench.program.comments.recordText, "Intake\r\nCam 3");
    // The renamed record stays selected, so what is typed next in the box
    // goes to it and not to the record the rebuilt grid starts on.
    EXPECT_EQ(bench.grid().currentRow, 3);
    bench.program.recordCommentChanged("Intake\r\nCam 3, dyno run");
    EXPECT_EQ(bench.program.records.comment(1), "Cam 1");
    bench.program.exitSequence();
    EXPECT_EQ(bench.reread().comment(3), "Intake\r\nCam 3, dyno run");
}

} // namespace
} // namespace lt
