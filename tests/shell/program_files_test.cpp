// "New", "Open", "Save" and "Save As" run as the File menu runs them, on a
// whole program with scripted dialogs.
#include <gtest/gtest.h>

#include "program_fixture.h"

namespace lt {
namespace {

using test::ProgramBench;
namespace fs = std::filesystem;

// The message "New" shows after it erases the records; the "New" tests compare the last shown text
// against it to tell an erase from a kept set of records.
constexpr const char* kErased = "Current Cam data erased.";

// A program showing "Engine" with count records, and the two crate files in
// the data folder.
struct FilesBench : ProgramBench {
    // writeDataFile also points the stored settings at "Engine", so the program starts on it; each
    // crate file holds one record, which lets tests tell a crate file from "Engine" by its record
    // count.
    explicit FilesBench(int count = 3) {
        writeDataFile("Engine", count);
        for (const char* crate : {"GM 602", "GM 604"})
            test::writeAll(dataFile(crate), test::dataFileText(1));
        startAndShow();
        // Start-up messages and dialogs are dropped here so each test's counts and sequences hold
        // only what its own command showed.
        dialogs.messages.clear();
        dialogs.sequence.clear();
    }
    Program& p() { return program; }
    // The caption the window should show for a file name; tests compare it with window.caption to
    // see which file is current.
    std::string caption(const std::string& name) const {
        return "Lobetracker Data Logger - Quillmark Inc.   [ " + name + " ]";
    }
    // The records a file reads back as.
    RecordTable fileRecords(const fs::path& file) {
        // A second bench with its own temporary home does the reading, so reading a file never
        // changes this bench's program, records or settings.
        ProgramBench reader;
        reader.program.settings.DataFilePath = file.string();
        reader.program.readSavedRecords();
        return reader.program.records;
    }
    // Editing a record comment sets DataChanged to 1, which makes the File commands ask about
    // saving; a failing ASSERT here returns from this helper only, and the calling test carries
    // on.
    void changeRecords() {
        p().recordCommentChanged("Edited");
        ASSERT_EQ(p().window.DataChanged, 1);
    }
};

void expectSameRecords(const RecordTable& a, const RecordTable& b) {
    // The counts must match before the loop, which reads records 1 to a's count from b as well.
    ASSERT_EQ(a.NumCamRecords(), b.NumCamRecords());
    for (int r = 1; r <= a.NumCamRecords(); ++r) {
        // The record number is streamed so a failure names the record that differs.
        EXPECT_EQ(a.record(r).fields, b.record(r).fields) << r;
        EXPECT_EQ(a.comment(r), b.comment(r)) << r;
    }
    EXPECT_EQ(a.DataFileComments, b.DataFileComments);
}

TEST(OpenFile, ReplacesTheRecordsAndCaptionFromTheDialogInTheDataFolder) {
    FilesBench bench;
    const fs::path other = bench.dataFile("Dyno day");
    test::writeAll(other, test::dataFileText(5));
    bench.changeRecords();
    // Scripted answers and picks are used in the order the program asks: first the save question,
    // then the Open dialog.
    bench.dialogs.answer(Answer::No); // "Save any new data recorded?"
    bench.dialogs.pickFile(other.string());
    ASSERT_TRUE(bench.p().runCommand("mnuFileOpen"));

    // Exactly one message box: the save question, and nothing after the file is opened.
    ASSERT_EQ(bench.dialogs.messages.size(), 1u);
    const MessageBox& ask = bench.dialogs.messages[0];
    EXPECT_EQ(ask.text, "Save any new data recorded?");
    EXPECT_EQ(ask.title, "Save New Data?");
    EXPECT_EQ(ask.buttons, Buttons::YesNo);
    EXPECT_EQ(ask.icon, Icon::Question);
    ASSERT_EQ(bench.dialogs.fileDialogs.size(), 1u);
    const FileDialog& dialog = bench.dialogs.fileDialogs[0];
    EXPECT_EQ(dialog.title, "Open a File");
    EXPECT_EQ(dialog.filter, "All Files (*.*)|*.*");
    EXPECT_EQ(dialog.initialFolder, bench.home.path().string() + "/Lobetrack Files");
    EXPECT_EQ(dialog.fileName, "");
    EXPECT_TRUE(dialog.mustExist);

    // The picked file was written with 5 records, so a count of 5 and a grid row reading "5 Cam 5"
    // show it replaced the 3 records of "Engine".
    EXPECT_EQ(bench.p().records.NumCamRecords(), 5);
    EXPECT_EQ(bench.p().grid.cell(5, 0), "5 Cam 5");
    EXPECT_EQ(bench.p().window.caption, bench.caption("Dyno day"));
    EXPECT_EQ(bench.p().settings.LastDataFilePath, other.string());
    // The declined edits are dropped with the old records, so the flag is back to 0.
    EXPECT_EQ(bench.p().window.DataChanged, 0);
    // The next set-up stays with it.
    bench.activate();
    // After activation the opened file's records and caption still show; "Engine" is not read back
    // in.
    EXPECT_EQ(bench.p().records.NumCamRecords(), 5);
    EXPECT_EQ(bench.p().window.caption, bench.caption("Dyno day"));
}

TEST(OpenFile, CancelledChangesNothing) {
    FilesBench bench;
    // No edits, so no save question; no pick is queued, so the Open dialog gets no choice and is
    // cancelled.
    ASSERT_TRUE(bench.p().runCommand("mnuFileOpen"));
    EXPECT_EQ(bench.dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(bench.p().records.NumCamRecords(), 3);
    EXPECT_EQ(bench.p().window.caption, bench.caption("Engine"));
    EXPECT_EQ(bench.p().settings.DataFilePath, bench.dataFile("Engine").string());
}

// Yes to saving first, then no save: the changes were to be kept, so the
// open stops instead of throwing them away.
TEST(OpenFile, StopsWhenTheSaveAskedForDidNotHappen) {
    // "cancelled" queues no choice for the Save dialog; "failed" picks a path under a folder that
    // does not exist, so the write cannot succeed.
    const struct {
        const char* what;
        std::optional<std::string> saveAs; // relative to the home
    } cases[] = {{"cancelled", std::nullopt}, {"failed", "no such folder/Kept"}};
    for (const auto& c : cases) {
        FilesBench bench;
        bench.changeRecords();
        bench.dialogs.answer(Answer::Yes);
        // This pick goes to the Save dialog that the Yes answer brings up.
        bench.dialogs.pickFile(c.saveAs ? std::optional((bench.home / *c.saveAs).string())
                                        : std::nullopt);
        // Queued for the Open dialog, which must never be shown: only the Save dialog may appear.
        bench.dialogs.pickFile(bench.dataFile("GM 602").string());
        ASSERT_TRUE(bench.p().runCommand("mnuFileOpen")) << c.what;
        ASSERT_EQ(bench.dialogs.fileDialogs.size(), 1u) << c.what;
        EXPECT_EQ(bench.dialogs.fileDialogs[0].title, "Save a File") << c.what;
        // The edited records, flag and caption all stay as they were before the command.
        EXPECT_EQ(bench.p().records.NumCamRecords(), 3) << c.what;
        EXPECT_EQ(bench.p().records.comment(1), "Edited") << c.what;
        EXPECT_EQ(bench.p().window.DataChanged, 1) << c.what;
        EXPECT_EQ(bench.p().window.caption, bench.caption("Engine")) << c.what;
    }
}

TEST(OpenFile, SavesFirstWhenAskedThenOpens) {
    FilesBench bench;
    bench.changeRecords();
    const fs::path kept = bench.dataFile("Engine edited");
    bench.dialogs.answer(Answer::Yes);
    // The first pick names the save, the second the file to open.
    bench.dialogs.pickFile(kept.string());
    bench.dialogs.pickFile(bench.dataFile("GM 604").string());
    ASSERT_TRUE(bench.p().runCommand("mnuFileOpen"));
    EXPECT_EQ(bench.fileRecords(kept).comment(1), "Edited");
    // GM 604 was written with one record, so a count of 1 shows the open went through after the
    // save.
    EXPECT_EQ(bench.p().records.NumCamRecords(), 1);
    EXPECT_EQ(bench.p().window.caption, bench.caption("GM 604"));
}

TEST(OpenFile, PutsBackMissingCrateFilesBeforeTheDialog) {
    FilesBench bench;
    const std::string master = test::dataFileText(2);
    // The master in the home folder has 2 records, unlike the 1-record crate file, so matching its
    // text proves the restored file was copied from the master.
    test::writeAll(bench.home / "GM 604", master);
    fs::remove(bench.dataFile("GM 604"));
    ASSERT_TRUE(bench.p().runCommand("mnuFileOpen"));
    // sequence records message texts and file dialog titles in order, so both restore messages
    // must come before the Open dialog.
    EXPECT_EQ(bench.dialogs.sequence,
              (std::vector<std::string>{
                  "The   GM 604   crate motor cam file provided with the program is missing.  "
                  "This file can be very important to some users and will now be restored.",
                  "Master copy of  GM 604  restored.", "Open a File"}));
    EXPECT_EQ(test::readAll(bench.dataFile("GM 604")), master);
}

TEST(OpenFile, SaysWhenAMasterCopyIsMissingToo) {
    FilesBench bench;
    // Only GM 602 gets a master copy; GM 604 has none.
    test::writeAll(bench.home / "GM 602", test::dataFileText(1));
    fs::remove(bench.dataFile("GM 604"));
    fs::remove(bench.dataFile("GM 602"));
    ASSERT_TRUE(bench.p().runCommand("mnuFileOpen"));
    const auto missing = [](const std::string& name) {
        return "The   " + name +
               "   crate motor cam file provided with the program is missing.  This file can be "
               "very important to some users and will now be restored.";
    };
    // GM 604 is checked before GM 602, and a missing master gives its own message instead of the
    // restore one.
    EXPECT_EQ(bench.dialogs.sequence,
              (std::vector<std::string>{missing("GM 604"),
                                        "Master copy of  GM 604  was not found.  You will have "
                                        "to reinstall the program to recover it.",
                                        missing("GM 602"), "Master copy of  GM 602  restored.",
                                        "Open a File"}));
    EXPECT_FALSE(fs::exists(bench.dataFile("GM 604")));
    EXPECT_TRUE(fs::exists(bench.dataFile("GM 602")));
}

TEST(SaveFile, WritesTheCurrentFileAndReadsBackTheSame) {
    FilesBench bench;
    bench.changeRecords();
    // A copy taken before the save, to compare with what the file reads back as.
    const RecordTable before = bench.p().records;
    ASSERT_TRUE(bench.p().runCommand("mnuFileSave"));
    // The current file is an ordinary name, so Save writes it with no dialog.
    EXPECT_TRUE(bench.dialogs.fileDialogs.empty());
    EXPECT_EQ(bench.dialogs.texts(), std::vector<std::string>{"3 records saved."});
    EXPECT_EQ(bench.p().window.DataChanged, 0);
    expectSameRecords(bench.fileRecords(bench.dataFile("Engine")), before);
}

// The file that could not be read is not saved over, and the save says so.
TEST(SaveFile, AFileThatCouldNotBeReadIsNotSavedOver) {
    // A plain bench is used here, since the data file's path is made a folder, so reading it fails
    // at start-up.
    ProgramBench bench;
    fs::create_directories(bench.dataFile("Engine"));
    bench.stored.DataFilePath = bench.dataFile("Engine").string();
    bench.startAndShow();
    // Typing a file comment marks the data as changed, giving Save something to write.
    bench.program.fileCommentChanged("Typed while the file was away");
    bench.dialogs.messages.clear();
    ASSERT_TRUE(bench.program.runCommand("mnuFileSave"));
    ASSERT_EQ(bench.dialogs.texts().size(), 1u);
    // Only the start of the text is compared; the rest is the error text from the system.
    EXPECT_TRUE(bench.dialogs.texts()[0].starts_with("ReadSavedCamDataEr: Is a directory"));
    EXPECT_EQ(bench.program.window.DataChanged, 1);
    // The folder is still there: nothing was written over it.
    EXPECT_TRUE(fs::is_directory(bench.dataFile("Engine")));
}

TEST(SaveFile, AsksForANameWhenTheFileIsUntitledOrACrateFile) {
    for (const char* current : {"Untitled", "GM 602", "GM 604"}) {
        FilesBench bench;
        // adoptDataFile makes "Untitled" or a crate name the current file; no pick is queued, so
        // the Save a File dialog that follows is cancelled.
        bench.p().adoptDataFile(bench.dataFile(current).string());
        ASSERT_TRUE(bench.p().runCommand("mnuFileSave"));
        ASSERT_EQ(bench.dialogs.fileDialogs.size(), 1u) << current;
        EXPECT_EQ(bench.dialogs.fileDialogs[0].title, "Save a File") << current;
        // The dialog is filled in with the current name, and no message is shown.
        EXPECT_EQ(bench.dialogs.fileDialogs[0].fileName, current) << current;
        EXPECT_TRUE(bench.dialogs.messages.empty()) << current;
    }
}

TEST(SaveAsFile, SavesUnderTheChosenNameAndMakesItCurrent) {
    FilesBench bench;
    bench.changeRecords();
    const RecordTable before = bench.p().records;
    const fs::path chosen = bench.dataFile("Engine two");
    bench.dialogs.pickFile(chosen.string());
    ASSERT_TRUE(bench.p().runCommand("mnuFileSaveAs"));
    const FileDialog& dialog = bench.dialogs.fileDialogs.at(0);
    EXPECT_EQ(dialog.filter, "All Files (*.*)|*.*");
    EXPECT_EQ(dialog.initialFolder, bench.home.path().string() + "/Lobetrack Files");
    // The dialog opens filled in with the current file name, "Engine".
    EXPECT_EQ(dialog.fileName, "Engine");
    EXPECT_TRUE(dialog.promptOverwrite);
    EXPECT_FALSE(dialog.mustExist);
    EXPECT_EQ(bench.dialogs.texts(), std::vector<std::string>{"3 records saved."});
    EXPECT_EQ(bench.p().window.caption, bench.caption("Engine two"));
    EXPECT_EQ(bench.p().settings.LastDataFilePath, chosen.string());
    EXPECT_EQ(bench.p().window.DataChanged, 0);
    expectSameRecords(bench.fileRecords(chosen), before);
    // The old file keeps what it had.
    EXPECT_EQ(bench.fileRecords(bench.dataFile("Engine")).comment(1), "Cam 1");
}

// The message quotes the name as it was typed, in lower case.
TEST(SaveAsFile, RefusesTheCrateFileNamesInAnyCaseAndAsksAgain) {
    FilesBench bench;
    const std::string reserved = "The file name    gm 602    is reserved for the Baseline Cam "
                                 "Profile of this 'Crate Motor'.  Try again, this time using a "
                                 "different name.  (Just changing 1 character in the name is "
                                 "enough to create a different name.)";
    const std::string crate = test::readAll(bench.dataFile("GM 602"));
    // The refused name is tried first, then a name one character longer, which is accepted.
    bench.dialogs.pickFile(bench.dataFile("gm 602").string());
    bench.dialogs.pickFile(bench.dataFile("GM 6021").string());
    ASSERT_TRUE(bench.p().runCommand("mnuFileSaveAs"));
    EXPECT_EQ(
        bench.dialogs.sequence,
        (std::vector<std::string>{"Save a File", reserved, "Save a File", "3 records saved."}));
    // The second dialog is filled in with the current name again, not the refused one.
    EXPECT_EQ(bench.dialogs.fileDialogs[1].fileName, "Engine");
    EXPECT_FALSE(fs::exists(bench.dataFile("gm 602")));
    // The crate file keeps its content, so the refused save did not write it.
    EXPECT_EQ(test::readAll(bench.dataFile("GM 602")), crate);
    EXPECT_EQ(bench.fileRecords(bench.dataFile("GM 6021")).NumCamRecords(), 3);
    EXPECT_EQ(bench.p().window.caption, bench.caption("GM 6021"));
}

TEST(SaveAsFile, ANameOver40CharactersIsSavedUnderItsFirst40) {
    FilesBench bench;
    // 45 characters, checked on the next line, so that cutting at 40 drops " runs".
    const std::string name45 = "Small block 350 with the 604 cam, dyno 2 runs";
    ASSERT_EQ(name45.size(), 45u);
    const std::string name40 = name45.substr(0, 40);
    bench.dialogs.pickFile(bench.dataFile(name45).string());
    ASSERT_TRUE(bench.p().runCommand("mnuFileSaveAs"));
    EXPECT_EQ(
        bench.dialogs.texts(),
        (std::vector<std::string>{"File Name shortened to first 40 characters:\r\r    " + name40,
                                  "3 records saved."}));
    EXPECT_EQ(bench.fileRecords(bench.dataFile(name40)).NumCamRecords(), 3);
    // Only the short name is written; the name picked in the dialog never becomes a file.
    EXPECT_FALSE(fs::exists(bench.dataFile(name45)));
    EXPECT_EQ(bench.p().window.caption, bench.caption(name40));
}

// The dialog asked about replacing the long name only; a file of the short
// name is not replaced unasked: the dialog comes back with that name.
TEST(SaveAsFile, AShortenedNameOfAnExistingFileGoesBackToTheDialog) {
    FilesBench bench;
    const std::string name40 = "Small block 350 with the 604 cam, dyno 2";
    const std::string other = test::dataFileText(7);
    // A folder outside the data folder, holding a 7-record file under the 40-character name.
    const fs::path elsewhere = bench.home / "USB stick";
    fs::create_directories(elsewhere);
    test::writeAll(elsewhere / name40, other);
    // The picked name is the short name plus " runs", 45 characters, so cutting it to 40 lands on
    // the file that already exists.
    bench.dialogs.pickFile((elsewhere / (name40 + " runs")).string());
    ASSERT_TRUE(bench.p().runCommand("mnuFileSaveAs"));
    // No second pick is queued, so the dialog that comes back is cancelled.
    ASSERT_EQ(bench.dialogs.fileDialogs.size(), 2u);
    EXPECT_EQ(bench.dialogs.fileDialogs[1].fileName, name40);
    // The returning dialog opens in the folder that was picked, not the data folder.
    EXPECT_EQ(bench.dialogs.fileDialogs[1].initialFolder, elsewhere.string());
    EXPECT_EQ(test::readAll(elsewhere / name40), other);
    EXPECT_EQ(bench.p().window.caption, bench.caption("Engine"));
}

TEST(SaveAsFile, AFailedWriteIsNoSuccessAndKeepsTheChanges) {
    FilesBench bench;
    fs::create_directories(bench.dataFile("A folder"));
    // One bench serves both cases, so messages are cleared and the records edited again at the
    // start of each round.
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"missing folder", (bench.home / "no such folder" / "Engine two").string()},
        {"folder in the way", bench.dataFile("A folder").string()},
    };
    for (const auto& c : cases) {
        bench.dialogs.messages.clear();
        bench.changeRecords();
        bench.dialogs.pickFile(c.path);
        ASSERT_TRUE(bench.p().runCommand("mnuFileSaveAs")) << c.what;
        ASSERT_EQ(bench.dialogs.texts().size(), 1u) << c.what;
        EXPECT_TRUE(bench.dialogs.texts()[0].starts_with("ReadSavedCamDataEr: ")) << c.what;
        EXPECT_EQ(bench.p().window.DataChanged, 1) << c.what;
        EXPECT_EQ(bench.p().window.caption, bench.caption("Engine")) << c.what;
        // Neither path moves to the failed name, so the program stays on "Engine".
        EXPECT_EQ(bench.p().settings.DataFilePath, bench.dataFile("Engine").string()) << c.what;
        EXPECT_EQ(bench.p().settings.LastDataFilePath, bench.dataFile("Engine").string()) << c.what;
    }
}

TEST(NewFile, AsksToSaveChangesFirstAndErasesOnlyWhatWasSaved) {
    // recordsAfter is 0 when the records are erased and 5 when the command stops with them kept.
    const struct {
        const char* what;
        Answer answer;
        std::optional<std::string> saveAs; // in the data folder
        int recordsAfter;
        bool erased;
    } cases[] = {
        {"yes, saved", Answer::Yes, "Kept", 0, true},
        {"yes, cancelled", Answer::Yes, std::nullopt, 5, false},
        {"yes, failed", Answer::Yes, "no such folder/Kept", 5, false},
        {"no", Answer::No, std::nullopt, 0, true},
    };
    for (const auto& c : cases) {
        // Five records, to tell them apart from the 1-record crate files and the empty erased
        // table.
        FilesBench bench(5);
        bench.changeRecords();
        bench.dialogs.answer(c.answer);
        // A pick is queued only for the cases that save; "yes, cancelled" leaves the Save dialog
        // with no choice, and "no" shows no Save dialog.
        if (c.saveAs)
            bench.dialogs.pickFile(bench.dataFile(*c.saveAs).string());
        ASSERT_TRUE(bench.p().runCommand("mnuFileNew")) << c.what;
        // The save question is always the first message box, whatever the answer.
        const MessageBox& ask = bench.dialogs.messages.at(0);
        EXPECT_EQ(ask.text, "Do you want to save this data before starting a new data file?");
        EXPECT_EQ(ask.title, "Save Current Data?");
        EXPECT_EQ(ask.buttons, Buttons::YesNo);
        EXPECT_EQ(ask.icon, Icon::Question);
        EXPECT_EQ(bench.p().records.NumCamRecords(), c.recordsAfter) << c.what;
        // The erase message must be the last text exactly when the records were erased.
        EXPECT_EQ(bench.dialogs.texts().back() == kErased, c.erased) << c.what;
        if (c.erased) {
            EXPECT_EQ(bench.p().window.caption, bench.caption("Untitled")) << c.what;
        } else {
            EXPECT_EQ(bench.p().records.comment(1), "Edited") << c.what;
        }
        // An optional equals a string only when it holds a value equal to it, so this runs only
        // for "yes, saved".
        if (c.saveAs == "Kept") {
            // The file saved before the erase holds all 5 records.
            EXPECT_EQ(bench.fileRecords(bench.dataFile("Kept")).NumCamRecords(), 5);
        }
    }
}

TEST(NewFile, ErasesAtOnceWithoutChangesAndTheNextSaveAsksForAName) {
    FilesBench bench;
    // A 4-record file under this name is written to show that "New" neither reads nor deletes it.
    test::writeAll(bench.dataFile("SavedCamData.qmi"), test::dataFileText(4));
    ASSERT_TRUE(bench.p().runCommand("mnuFileNew"));
    EXPECT_EQ(bench.dialogs.texts(), std::vector<std::string>{kErased});
    EXPECT_EQ(bench.p().records.NumCamRecords(), 0);
    EXPECT_EQ(bench.p().records.DataFileComments, "");
    EXPECT_EQ(bench.p().grid.cell(1, 0), "");
    // The current file becomes "Untitled" in the data folder; the erase happens at once, with no
    // question, since nothing was edited.
    EXPECT_EQ(bench.p().settings.DataFilePath, bench.dataFile("Untitled").string());
    EXPECT_EQ(bench.p().window.caption, bench.caption("Untitled"));
    // Nothing on disk goes.
    EXPECT_EQ(bench.fileRecords(bench.dataFile("Engine")).NumCamRecords(), 3);
    EXPECT_EQ(bench.fileRecords(bench.dataFile("SavedCamData.qmi")).NumCamRecords(), 4);

    // The erased records do not come back with the next set-up.
    bench.activate();
    EXPECT_EQ(bench.p().records.NumCamRecords(), 0);
    EXPECT_EQ(bench.p().window.caption, bench.caption("Untitled"));

    // "Untitled" is not written by Save; the dialog asks for a name, filled in with "Untitled".
    ASSERT_TRUE(bench.p().runCommand("mnuFileSave"));
    ASSERT_EQ(bench.dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(bench.dialogs.fileDialogs[0].fileName, "Untitled");
}

// After "New" the next write goes to SavedCamData.qmi, with exactly what the
// new file holds.
TEST(NewFile, TheExitSaveWritesOnlyTheNewData) {
    FilesBench bench;
    // The 4 records here must be replaced on exit, not merged with the new data.
    test::writeAll(bench.dataFile("SavedCamData.qmi"), test::dataFileText(4));
    ASSERT_TRUE(bench.p().runCommand("mnuFileNew"));
    bench.activate();
    // The only new data is a file comment.
    bench.p().fileCommentChanged("Fresh start");
    bench.p().exitSequence();
    const RecordTable saved = bench.fileRecords(bench.dataFile("SavedCamData.qmi"));
    EXPECT_EQ(saved.NumCamRecords(), 0);
    // The comment reads back with "\r\n" added and no records, and "Engine" keeps its 3 records.
    EXPECT_EQ(saved.DataFileComments, "Fresh start\r\n");
    EXPECT_EQ(bench.fileRecords(bench.dataFile("Engine")).NumCamRecords(), 3);
}

} // namespace
} // namespace lt
