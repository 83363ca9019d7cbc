// Deleting, renaming and re-stamping records, on a filled grid with scripted
// answers and a "Cam Profiles" folder on disk.
#include <gtest/gtest.h>

#include <filesystem>

#include "records/fill_grid.h"
#include "records/record_commands.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

// Narrow enough that a 20-character name is never shortened in the grid.
class TenTwipsMeasure : public TextMeasure {
  public:
    int widthTwips(std::string_view text) const override {
        return static_cast<int>(text.size()) * 10;
    }
};

// Five records, record r with centerline 100 + r, comment "Cam r" and the
// profile file "CP000000r.txt", which lies in "Cam Profiles".
struct RecordsFixture {
    // The folder is created before any profile is written into it; every record shares one time
    // and date, and the centerlines run 101 to 105.
    RecordsFixture() {
        fs::create_directories(home / "Cam Profiles");
        for (int r = 1; r <= 5; ++r) {
            CamRecord record;
            record.fields[field::Time] = "10:00:00";
            record.fields[field::Date] = "01/02/26";
            record.fields[field::IntCL] = std::to_string(100 + r);
            record.fields[field::ProfileFile] = profile(r);
            records.addAtEnd(record, "Cam " + std::to_string(r));
            writeAll(profilePath(r), "profile\r\n");
        }
        grid.setSize(kGridStartRows, kGridColumnsWithoutCompRatio);
        fill();
    }
    // Record 2's file is therefore CP0000002.txt, the name the delete prompts expect.
    static std::string profile(int r) { return "CP000000" + std::to_string(r) + ".txt"; }
    fs::path profilePath(int r) const { return home / "Cam Profiles" / profile(r); }
    void fill() {
        std::int16_t stale = 0;
        FillGridContext context{grid,    records, settings, boxes, stale,
                                dialogs, events,  measure,  {},    {}};
        FillGrid(context);
    }
    // Refills so the grid cell shows the new name as well as the record.
    void setProfile(int r, const std::string& name) {
        records.record(r).fields[field::ProfileFile] = name;
        fill();
    }
    // The grid's x of a click on the profile column.
    int profileColumnX() const {
        // Adds up the widths of columns 0 to 23, each with its grid line, to reach the left edge
        // of column 24, then steps 40 twips inside it; a column 30 wide is too narrow for that
        // point.
        int left = 0;
        for (int col = 0; col < 24; ++col)
            left += grid.colWidth(col) + kGridLineTwips;
        return left + 40;
    }
    std::string centerline(int r) const { return records.record(r).fields[field::IntCL]; }

    TempFolder home;
    ProgramFolder folder{home.path()};
    RecordTable records;
    Settings settings;
    GridModel grid;
    CommentBoxes boxes;
    std::int16_t DataChanged = 0;
    ScriptedDialogs dialogs;
    CountingEventPump events;
    // The fixed clock supplies the time and date that timeTarget and dateTarget propose.
    VirtualClock clock{{2026, 6, 15, 9, 5, 7}};
    TenTwipsMeasure measure;
    // commands is declared last, so every member it refers to is constructed first; the callback
    // refills with this fixture's measure.
    RecordCommands commands{RecordCommandsHost{grid, records, settings, DataChanged, folder,
                                               dialogs, clock, boxes, [this] { fill(); }}};
};

TEST(DeleteRecord, DeletingTwoOfFiveMovesTheRestUpAndRemovesItsProfile) {
    RecordsFixture f;
    // Entering delete mode shows one message of its own, which is why the confirmation checked
    // below is the second message.
    f.commands.deleteRecordSingle();
    EXPECT_TRUE(f.commands.DeleteMode);
    f.dialogs.answer(Answer::Yes);
    // Answering Yes removes the record and its profile file and also leaves delete mode.
    f.commands.LobetrackerDeleteRecord(2, 1);

    ASSERT_EQ(f.records.NumCamRecords(), 4);
    EXPECT_EQ(f.centerline(2), "103");
    EXPECT_EQ(f.records.comment(2), "Cam 3");
    EXPECT_EQ(f.centerline(4), "105");
    EXPECT_EQ(f.DataChanged, 1);
    EXPECT_FALSE(f.commands.DeleteMode);
    EXPECT_FALSE(fs::exists(f.profilePath(2)));
    for (int r : {1, 3, 4, 5})
        EXPECT_TRUE(fs::exists(f.profilePath(r))) << r;
    // The grid moves up with its old numbers until the next fill.
    EXPECT_EQ(f.grid.rows(), 6);
    EXPECT_EQ(f.grid.cell(2, 0), "3 Cam 3");
    // Row 5 held record 5 before the shift and is now blank, while the grid keeps its six rows.
    EXPECT_EQ(f.grid.cell(5, 0), "");

    ASSERT_EQ(f.dialogs.messages.size(), 2u);
    const MessageBox& box = f.dialogs.messages[1];
    // Lines are separated by bare carriage returns, and the profile file is named because it is
    // deleted along with the record.
    EXPECT_EQ(box.text, "Delete record?\r\r2 Cam 2 with full cam profile file 'CP0000002.txt'\r\r");
    EXPECT_EQ(box.title, "Delete Record?");
    EXPECT_EQ(box.buttons, Buttons::YesNoCancel);
    EXPECT_EQ(box.icon, Icon::Question);
}

TEST(DeleteRecord, NoCancelTheTitleRowAndTheEmptyRowDeleteNothing) {
    struct Case {
        int row;
        std::optional<Answer> answer;
        bool deleteModeAfter;
        std::vector<std::string> texts;
    };
    const std::string question = "Delete record?\r\r3 Cam 3 with full cam profile file "
                                 "'CP0000003.txt'\r\r";
    // Each case starts in delete mode; only the refused title row leaves it set, and the empty row
    // asks nothing at all.
    const Case cases[] = {
        {3, Answer::No, false, {question}},
        {3, Answer::Cancel, false, {question}},
        {0, std::nullopt, true, {"You can not delete the top row of titles."}},
        // The row below the last record shows nothing and holds nothing.
        {6, Answer::Yes, false, {}},
    };
    // A fresh fixture for each case keeps the files and records of one case from reaching the
    // next.
    for (const Case& c : cases) {
        RecordsFixture f;
        f.commands.DeleteMode = true;
        // The title row gets no scripted answer, because it is refused before any question is
        // asked.
        if (c.answer)
            f.dialogs.answer(*c.answer);
        f.commands.LobetrackerDeleteRecord(c.row, 1);
        EXPECT_EQ(f.records.NumCamRecords(), 5) << c.row;
        EXPECT_EQ(f.centerline(5), "105") << c.row;
        EXPECT_EQ(f.DataChanged, 0) << c.row;
        EXPECT_EQ(f.commands.DeleteMode, c.deleteModeAfter) << c.row;
        EXPECT_EQ(f.dialogs.texts(), c.texts) << c.row;
        for (int r = 1; r <= 5; ++r)
            EXPECT_TRUE(fs::exists(f.profilePath(r))) << c.row;
    }
}

TEST(DeleteRecord, AskingKeepsProfilesOutsideTheFolderTheBaselineAndSharedOnes) {
    struct Case {
        const char* cell;
        const char* baseline;
    };
    // Each cell, joined to "Cam Profiles" without care, reaches a file.
    const Case cases[] = {
        {"CP../../x.txt", ""},
        {"CP../../../outside.txt", ""},
        {"CP0000009.txt/../../../outside.txt", ""},
        {"CP..\\..\\x.txt", ""},
        {"CP0000002.txt", "cp0000002.TXT"}, // the baseline, compared in capitals
        {"CP0000004.txt", ""},              // record 4 still shows it
    };
    // The extra folders and files let each unsafe name resolve to a real file, so any deletion
    // outside the record's own profile would be seen.
    for (const Case& c : cases) {
        RecordsFixture f;
        fs::create_directories(f.home / "Cam Profiles" / "CP..");
        fs::create_directories(f.home / "Cam Profiles" / "CP0000009.txt");
        writeAll(f.home / "Cam Profiles" / "x.txt", "not this record's\r\n");
        writeAll(f.home / "outside.txt", "outside\r\n");
        f.settings.BaselineProfileFile = c.baseline;
        // The name goes into record 2's profile field and, after the refill, into its grid cell.
        f.setProfile(2, c.cell);
        f.dialogs.answer(Answer::Yes);
        // The record itself is still deleted even though no file is removed.
        f.commands.LobetrackerDeleteRecord(2, 1);

        EXPECT_EQ(f.records.NumCamRecords(), 4) << c.cell;
        EXPECT_TRUE(fs::exists(f.home / "Cam Profiles" / "x.txt")) << c.cell;
        EXPECT_TRUE(fs::exists(f.home / "outside.txt")) << c.cell;
        for (int r = 1; r <= 5; ++r)
            EXPECT_TRUE(fs::exists(f.profilePath(r))) << c.cell << ' ' << r;
        // The question promises no file it keeps.
        EXPECT_EQ(f.dialogs.texts(), std::vector<std::string>{"Delete record?\r\r2 Cam 2\r\r"})
            << c.cell;
    }
}

TEST(DeleteRange, FirstFourLastTwoDeletesTwoToFourAndKeepsTheirProfiles) {
    RecordsFixture f;
    // The first record is typed as 4 and the last as 2, and records 2 to 4 are deleted, so the two
    // numbers need not be in order.
    f.dialogs.type("4");
    f.dialogs.type("2");
    f.dialogs.answer(Answer::Yes);
    f.commands.deleteRecordRange();

    ASSERT_EQ(f.records.NumCamRecords(), 2);
    EXPECT_EQ(f.centerline(1), "101");
    EXPECT_EQ(f.centerline(2), "105");
    EXPECT_EQ(f.records.comment(2), "Cam 5");
    EXPECT_EQ(f.DataChanged, 1);
    // Unlike the single delete, the range delete removes no profile files.
    for (int r = 1; r <= 5; ++r)
        EXPECT_TRUE(fs::exists(f.profilePath(r))) << r;
    // As with the single delete, row 2 keeps the old number 5 in its label.
    EXPECT_EQ(f.grid.cell(2, 0), "5 Cam 5");

    ASSERT_EQ(f.dialogs.inputs.size(), 2u);
    EXPECT_EQ(f.dialogs.inputs[0].prompt,
              "What is the First record number to be deleted, a number from 1 to  5 ?");
    EXPECT_EQ(f.dialogs.inputs[0].title, "First Record to Delete");
    EXPECT_EQ(f.dialogs.inputs[0].defaultText, " ");
    EXPECT_EQ(f.dialogs.inputs[1].title, "Last Record to Delete");
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.dialogs.messages[0].text,
              "Delete\r\r   Record: 2 Cam 2 with full cam profile file 'CP0000002.txt'\r\rThrough"
              "\r\r   Record: 4 Cam 4 with full cam profile file 'CP0000004.txt'\r\rCorrect?");
    EXPECT_EQ(f.dialogs.messages[0].title, "Delete this Range of Records?");
    EXPECT_EQ(f.dialogs.messages[0].buttons, Buttons::YesNoCancel);
}

TEST(DeleteRange, NumbersOutsideTheRecordsAreAskedAgain) {
    RecordsFixture f;
    // 0, 6, x and the blank are refused; 2.5 is taken as the first record 2; 5.5 rounds to 6 and
    // is refused; 4.6 is taken as the last record 5. That makes five retries, and records 2 to 5
    // are deleted.
    for (const char* typed : {"0", "6", "x", " ", "2.5", "5.5", "4.6"})
        f.dialogs.type(std::string(typed));
    f.dialogs.answer(Answer::Yes);
    f.commands.deleteRecordRange();
    const std::string again = "The value must be between 1 and  5.  Try again.";
    // 2.5 rounds to 2 and 4.6 to 5; 5.5 rounds to 6.
    EXPECT_EQ(f.dialogs.texts(), (std::vector<std::string>{again, again, again, again, again,
                                                           f.dialogs.messages.back().text}));
    ASSERT_EQ(f.records.NumCamRecords(), 1);
    EXPECT_EQ(f.centerline(1), "101");
}

TEST(DeleteRange, CancelOrNoDeletesNothing) {
    struct Case {
        std::vector<std::optional<std::string>> typed;
        Answer confirm;
    };
    // Cancelling the first input, giving an empty last number, or answering No or Cancel to the
    // confirmation each stops the delete before anything changes.
    const Case cases[] = {
        {{std::nullopt}, Answer::Yes},
        {{"2", ""}, Answer::Yes},
        {{"2", "3"}, Answer::No},
        {{"2", "3"}, Answer::Cancel},
    };
    for (const Case& c : cases) {
        RecordsFixture f;
        for (const auto& typed : c.typed)
            f.dialogs.type(typed);
        f.dialogs.answer(c.confirm);
        f.commands.deleteRecordRange();
        EXPECT_EQ(f.records.NumCamRecords(), 5);
        EXPECT_EQ(f.DataChanged, 0);
    }
}

TEST(Rename, TwentyOneCharactersAreRefusedAndTwentyTaken) {
    RecordsFixture f;
    // A click inside the profile column is what offers the rename.
    f.grid.GridMouseX = f.profileColumnX();
    f.dialogs.answer(Answer::Yes);
    // Surrounding blanks are trimmed before the length is checked, so 21 n's are refused and 20
    // m's accepted.
    f.dialogs.type("  " + std::string(21, 'n') + " ");
    f.dialogs.type("  " + std::string(20, 'm') + " ");
    f.commands.plainClick(3);

    ASSERT_EQ(f.dialogs.messages.size(), 2u);
    const MessageBox& question = f.dialogs.messages[0];
    EXPECT_EQ(question.text,
              "You can NOT change the name of the Profile File, but you CAN change the name of "
              "this record, the name in the first column on the left.\r\rDo you want to change "
              "that name?");
    EXPECT_EQ(question.title, "Change Name?");
    EXPECT_EQ(question.buttons, Buttons::YesNo);
    EXPECT_EQ(question.icon, Icon::Question);
    EXPECT_EQ(f.dialogs.messages[1].text, "Length must be less than 20 characters.  Try again.");
    ASSERT_EQ(f.dialogs.inputs.size(), 2u);
    EXPECT_EQ(f.dialogs.inputs[0].prompt,
              "Enter the name you want to use for this record, up to 20 characters.");
    EXPECT_EQ(f.dialogs.inputs[0].title, "Enter Name for Record");
    EXPECT_EQ(f.dialogs.inputs[0].defaultText, "Cam 3");

    // The new name becomes the first line of the comment, ahead of the old comment, and the grid
    // shows it after the record number.
    EXPECT_EQ(f.records.comment(3), std::string(20, 'm') + "\r\nCam 3");
    EXPECT_EQ(f.grid.cell(3, 0), "3 " + std::string(20, 'm'));
    EXPECT_EQ(f.DataChanged, 1);
}

TEST(Rename, TheNameGoesBeforeTheClickedRecordsOwnComment) {
    RecordsFixture f;
    // The box still shows the comment of the row clicked before.
    f.boxes.recordText = f.records.comment(1);
    f.grid.GridMouseX = f.profileColumnX();
    f.dialogs.answer(Answer::Yes);
    f.dialogs.type("Intake");
    f.commands.plainClick(4);
    EXPECT_EQ(f.records.comment(4), "Intake\r\nCam 4");
    EXPECT_EQ(f.records.comment(1), "Cam 1");
    EXPECT_EQ(f.grid.cell(4, 0), "4 Intake");
}

TEST(Rename, AMarkedRecordProposesItsNameAlone) {
    RecordsFixture f;
    // Record 2's profile is made the baseline and its cell is given a marked name; the proposed
    // name drops the number and the '* '.
    f.settings.BaselineProfileFile = "CP0000002.txt";
    f.grid.setCell(2, 0, "2 * Street cam");
    f.grid.GridMouseX = f.profileColumnX();
    f.dialogs.answer(Answer::Yes);
    // Cancelling the name input leaves the comment and DataChanged as they were.
    f.dialogs.type(std::nullopt);
    f.commands.plainClick(2);
    EXPECT_EQ(f.grid.CurrentRecordName, "2 * Street cam");
    ASSERT_EQ(f.dialogs.inputs.size(), 1u);
    EXPECT_EQ(f.dialogs.inputs[0].defaultText, "Street cam");
    EXPECT_EQ(f.records.comment(2), "Cam 2");
    EXPECT_EQ(f.DataChanged, 0);
}

TEST(Rename, OnlyASingleRowClickOnTheProfileColumnAsks) {
    struct Case {
        int xOffset; // from the profile column's click point
        bool multiRow;
        int profileWidth;
        bool asks;
    };
    // Only the first case asks: a multi-row selection, a point 1000 to the left or 2000 to the
    // right, and a column 30 wide that ends before the 40-twip point all skip the question.
    const Case cases[] = {
        {0, false, 1000, true},     {0, true, 1000, false}, {-1000, false, 1000, false},
        {2000, false, 1000, false}, {0, false, 30, false},
    };
    for (const Case& c : cases) {
        RecordsFixture f;
        f.grid.setColWidth(24, c.profileWidth);
        f.grid.GridMouseX = f.profileColumnX() + c.xOffset;
        f.grid.clickedMultiRowSelection = c.multiRow;
        // Answering No means that even the case that asks changes nothing.
        f.dialogs.answer(Answer::No);
        f.commands.plainClick(2);
        EXPECT_EQ(f.dialogs.messages.size(), c.asks ? 1u : 0u) << c.xOffset << c.multiRow;
        // CurrentRecordName is set from the clicked row whether or not the question is shown.
        EXPECT_EQ(f.grid.CurrentRecordName, "2 Cam 2");
        EXPECT_TRUE(f.dialogs.inputs.empty());
        EXPECT_EQ(f.records.comment(2), "Cam 2");
    }
}

TEST(TimeAndDate, AnAnswerWithoutItsSeparatorIsAskedAgain) {
    RecordsFixture f;
    f.dialogs.type("1230");
    f.dialogs.type("12:30:00");
    // A time without colons is refused and asked again; the second answer is taken for record 2.
    f.commands.timeTarget(2);
    f.dialogs.type("06-01-26");
    f.dialogs.type("06/01/26");
    f.commands.dateTarget(3);

    EXPECT_EQ(f.dialogs.texts(),
              (std::vector<std::string>{"You must use colons in the time.  Try again.",
                                        "You must use slashes in the date.  Try again."}));
    ASSERT_EQ(f.dialogs.inputs.size(), 4u);
    EXPECT_EQ(f.dialogs.inputs[0].title, "Enter Desired Time");
    EXPECT_EQ(f.dialogs.inputs[0].defaultText, "09:05:07");
    EXPECT_EQ(f.dialogs.inputs[0].prompt,
              "Enter the new Time you want to use in 24 hour (military time) HH:MM:SS format, 2 "
              "numbers for each and separated by colons ':'.  The current computer Time is already "
              "entered and just press 'Enter' to accept it.");
    EXPECT_EQ(f.dialogs.inputs[2].title, "Enter Desired Date");
    // The date default comes from the fixed clock, written as MM/DD/YY.
    EXPECT_EQ(f.dialogs.inputs[2].defaultText, "06/15/26");
    EXPECT_EQ(f.dialogs.inputs[2].prompt,
              "Enter the new Date you want to use in MM/DD/YY format, 2 numbers for each and "
              "separated by slashes '/'.  The current computer Date is already entered and just "
              "press 'Enter' to accept it.");

    EXPECT_EQ(f.records.record(2).fields[field::Time], "12:30:00");
    EXPECT_EQ(f.grid.cell(2, 1), "12:30:00");
    EXPECT_EQ(f.records.record(3).fields[field::Date], "06/01/26");
    EXPECT_EQ(f.grid.cell(3, 2), "06/01/26");
    // Changing the date leaves the record's time field untouched.
    EXPECT_EQ(f.records.record(3).fields[field::Time], "10:00:00");
    // Written at exit like every other change.
    EXPECT_EQ(f.DataChanged, 1);
}

TEST(TimeAndDate, CancelLeavesTheRecordUnchanged) {
    // A cancelled input and an empty answer are both treated as a cancel.
    for (const std::optional<std::string>& typed : {std::optional<std::string>{}, {""}}) {
        RecordsFixture f;
        f.dialogs.type(typed);
        f.commands.dateTarget(2);
        f.dialogs.type(typed);
        f.commands.timeTarget(2);
        EXPECT_EQ(f.records.record(2).fields[field::Date], "01/02/26");
        EXPECT_EQ(f.records.record(2).fields[field::Time], "10:00:00");
        EXPECT_EQ(f.grid.cell(2, 2), "01/02/26");
        EXPECT_EQ(f.DataChanged, 0);
        EXPECT_TRUE(f.dialogs.messages.empty());
    }
}

TEST(TimeAndDate, ALineBreakNeverReachesTheField) {
    RecordsFixture f;
    f.commands.setRecordTime(1, "12:00\r\n~~-9999~~");
    // The line break becomes a blank; the marker text after it is kept, because the field no
    // longer consists of the marker alone.
    EXPECT_EQ(f.records.record(1).fields[field::Time], "12:00 ~~-9999~~");
}

} // namespace
} // namespace lt::test
