/*
 * Tests ReadSavedCamData in its three modes. Read loads the data file into the record table, Write
 * saves the table and shows how many records were saved, and Append puts the given records at the
 * top of the table without touching the file. Each test builds a Fixture whose context ties the
 * settings, the table, the scripted dialogs and a data folder together, then checks the table, the
 * file's bytes and the dialog texts. The file is a header line, then for each record its fields,
 * its comment lines and an end line, then a general comment section and, when FindCompRatio is 1,
 * 13 settings lines. FindCompRatio also decides the header's " +CR" suffix and whether 50 or 40
 * fields are saved per record.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <sys/stat.h>

#include "core/text_lines.h"
#include "records/saved_records.h"
#include "support/saved_records_home.h"

namespace lt {
namespace {

// Both helpers run the same entry point on the shared context in different modes and return its
// result, which is false when a save is refused and stays true when a read reports an error.
struct Fixture : test::SavedRecordsHome {
    bool read() { return ReadSavedCamData(context, SavedDataMode::Read); }
    bool write() { return ReadSavedCamData(context, SavedDataMode::Write); }
};

// Field f gets the tag followed by f, so tag "r2f" gives "r2f7" for field 7, but fields 35 to 38
// stay empty. Fields from fieldCount on keep CamRecord's default, which is how a 40-field record
// is built.
CamRecord recordWith(const std::string& tag, int fieldCount = kCamRecordFieldCount) {
    CamRecord r;
    for (int f = 0; f < fieldCount; ++f)
        r.fields[static_cast<std::size_t>(f)] = (f >= 35 && f <= 38) ? "" : tag + std::to_string(f);
    return r;
}

// Each text becomes one line ended by CR LF, so {"a", "b"} gives "a\r\nb\r\n".
std::string lines(std::initializer_list<std::string> list) {
    LineWriter w;
    for (const auto& l : list)
        w.line(l);
    return w.text();
}

// A "+CR" file as the program writes it: three records, one with a three-line
// comment, a general comment and the 13 settings.
std::string threeRecordFile() {
    LineWriter w;
    w.line("Lobetracker v1.10 +CR");
    for (int r = 1; r <= 3; ++r) {
        const CamRecord rec = recordWith("r" + std::to_string(r) + "f");
        for (const auto& field : rec.fields)
            w.line(field);
        // Record 2's comment spans three lines, one of them with leading blanks, while the other
        // records hold a single empty line that reads as an empty comment.
        if (r == 2) {
            w.line("Intake 282 grind");
            w.line("  second line");
            w.line("third");
        } else {
            w.line("");
        }
        w.line("~~-9999~~");
    }
    w.line("~~comments~~");
    w.line("Engine: 350 small block");
    w.line("Builder notes");
    // The writer ends the general comment with this blank line and the reader drops it, so the
    // section reads back as two lines, each ended by CR LF.
    w.line("");
    w.line("~~-9997~~");
    for (int i = 0; i < 13; ++i)
        w.line("s" + std::to_string(i));
    return w.text();
}

TEST(SavedRecords, APlusCrFileRoundTripsByteForByte) {
    Fixture fx;
    // With FindCompRatio at 1 the write produces the "+CR" form, which the byte-for-byte check
    // below needs.
    fx.settings.FindCompRatio = 1;
    test::writeAll(fx.defaultFile(), threeRecordFile());
    fx.read();
    ASSERT_EQ(fx.records.NumCamRecords(), 3);
    // The three comment lines are joined by CR LF, with no break after the last one.
    EXPECT_EQ(fx.records.comment(2), "Intake 282 grind\r\n  second line\r\nthird");
    EXPECT_EQ(fx.records.comment(1), "");
    EXPECT_EQ(fx.records.record(3).fields[49], "r3f49");
    EXPECT_EQ(fx.records.DataFileComments, "Engine: 350 small block\r\nBuilder notes\r\n");
    EXPECT_EQ(fx.settings.CRSettings[12], "s12");

    EXPECT_TRUE(fx.write());
    // The write must give back exactly the bytes that were read, and its only dialog is the saved
    // count.
    EXPECT_EQ(test::readAll(fx.defaultFile()), threeRecordFile());
    EXPECT_EQ(fx.dialogs.texts(), (std::vector<std::string>{"3 records saved."}));
}

TEST(SavedRecords, WritingWithoutCompressionRatioDropsFields40To49AndTheSettings) {
    Fixture fx;
    fx.settings.FindCompRatio = 0;
    test::writeAll(fx.defaultFile(), threeRecordFile());
    fx.read();
    EXPECT_EQ(fx.records.record(1).fields[42], "r1f42") << "a +CR file loads all 50 fields";
    fx.write();
    const auto written = splitLines(test::readAll(fx.defaultFile()));
    EXPECT_EQ(written[0], "Lobetracker v1.10");
    EXPECT_EQ(written[40], "r1f39");
    EXPECT_EQ(written[41], "") << "the empty comment";
    EXPECT_EQ(written[42], "~~-9999~~");
    EXPECT_EQ(written.back(), "~~-9997~~");

    // When read back, fields past 39 are empty, while every comment keeps its lines.
    fx.read();
    EXPECT_EQ(fx.records.NumCamRecords(), 3);
    EXPECT_EQ(fx.records.record(1).fields[40], "");
    EXPECT_EQ(fx.records.record(2).fields[39], "r2f39");
    EXPECT_EQ(fx.records.comment(2), "Intake 282 grind\r\n  second line\r\nthird");
}

TEST(SavedRecords, EmptyTableWritesTheSkeletonAndReadsBack) {
    // Both forms are checked; they differ only in the header suffix and in the 13 empty settings
    // lines, each ending in CR LF.
    for (int withRatios : {0, 1}) {
        Fixture fx;
        fx.settings.FindCompRatio = static_cast<std::int16_t>(withRatios);
        fx.write();
        std::string expected = withRatios ? lines({"Lobetracker v1.10 +CR", "~~comments~~", "", "~~-9997~~"})
                                          : lines({"Lobetracker v1.10", "~~comments~~", "", "~~-9997~~"});
        if (withRatios)
            for (int i = 0; i < 13; ++i)
                expected += "\r\n";
        EXPECT_EQ(test::readAll(fx.defaultFile()), expected);
        EXPECT_EQ(fx.dialogs.texts().back(), "0 records saved.");
        // A stale general comment in memory must be replaced by the empty one read from the file.
        fx.records.DataFileComments = "stale";
        fx.read();
        EXPECT_EQ(fx.records.NumCamRecords(), 0);
        EXPECT_EQ(fx.records.DataFileComments, "");
    }
}

TEST(SavedRecords, FieldsAndCommentsThatAreTheEndMarkerAreWrittenEmpty) {
    Fixture fx;
    CamRecord r = recordWith("x", 40);
    // Records are counted by end lines, so a field or a comment equal to the end line would end
    // the record early if it were written as it is.
    r.fields[5] = "~~-9999~~";
    fx.records.addAtEnd(r, "~~-9999~~");
    fx.write();
    EXPECT_EQ(fx.records.record(1).fields[5], "") << "cleared in memory too";
    EXPECT_EQ(fx.records.comment(1), "");
    fx.read();
    ASSERT_EQ(fx.records.NumCamRecords(), 1);
    EXPECT_EQ(fx.records.record(1).fields[5], "");
    EXPECT_EQ(fx.records.record(1).fields[6], "x6");
}

TEST(SavedRecords, ReadingToleratesDamagedFiles) {
    const struct {
        const char* what;
        std::string file;
        int records;
        std::string lastField39;
        std::string general;
    } cases[] = {
        {"no record end and no comments line",
         lines({"Lobetracker v1.10", "a", "b"}), 0, "", "a\r\nb"},
        {"record cut short",
         "Lobetracker v1.10\r\n" + std::string("f0\r\nf1\r\n~~-9999~~\r\n"), 1, "", ""},
        {"general comment without its end line",
         lines({"Lobetracker v1.10", "~~comments~~", "first", "", "last"}).substr(0, 52), 0, "",
         "first\r\nlast"},
        {"lines without a record end fall into the general comment",
         lines({"Lobetracker", "0", "1", "~~comments~~", "gen", "~~-9997~~"}), 0, "",
         "0\r\n1\r\ngen\r\n"},
        {"empty file", "", 0, "", ""},
    };
    // Every case must load without a message. Lines that no end line closes as a record go into
    // the general comment, and its blank lines are dropped.
    for (const auto& c : cases) {
        Fixture fx;
        test::writeAll(fx.defaultFile(), c.file);
        fx.read();
        EXPECT_EQ(fx.records.NumCamRecords(), c.records) << c.what;
        EXPECT_EQ(fx.records.DataFileComments, c.general) << c.what;
        EXPECT_TRUE(fx.dialogs.messages.empty()) << c.what;
    }
}

TEST(SavedRecords, ARecordCutByTheEndOfTheFileKeepsWhatWasRead) {
    Fixture fx;
    // The count comes from end lines; the second record has only 3 fields.
    std::string file = "Lobetracker v1.10\r\n";
    for (int f = 0; f < 40; ++f)
        file += "a" + std::to_string(f) + "\r\n";
    // The last line, "b2", has no line break after it and is still read as field 3; fields from 4
    // on stay empty.
    file += "~~-9999~~\r\n~~-9999~~\r\nb0\r\nb1\r\nb2";
    test::writeAll(fx.defaultFile(), file);
    fx.read();
    // Record 2 begins at the second end line: its field 0 is that line.
    ASSERT_EQ(fx.records.NumCamRecords(), 2);
    EXPECT_EQ(fx.records.record(1).fields[39], "a39");
    EXPECT_EQ(fx.records.record(2).fields[0], "~~-9999~~");
    EXPECT_EQ(fx.records.record(2).fields[3], "b2");
    EXPECT_EQ(fx.records.record(2).fields[4], "");
}

TEST(SavedRecords, MissingFileGivesAnEmptyTableSilently) {
    Fixture fx;
    fx.records.addAtEnd(recordWith("old"));
    // With no file at the default path, the record added beforehand is dropped and no dialog is
    // shown.
    fx.read();
    EXPECT_EQ(fx.records.NumCamRecords(), 0);
    EXPECT_TRUE(fx.dialogs.messages.empty());
    EXPECT_TRUE(std::filesystem::is_directory(fx.folder.dataFolder())) << "the data folder is made";
}

TEST(SavedRecords, TheCurrentDataFileIsUsedUnlessUntitled) {
    Fixture fx;
    const auto named = fx.folder.dataFolder() / "Engine A";
    test::writeAll(named, lines({"Lobetracker v1.10", "~~comments~~", "from named", "~~-9997~~"}));
    test::writeAll(fx.defaultFile(), lines({"Lobetracker v1.10", "~~comments~~", "from default", "~~-9997~~"}));

    // DataFileName becomes the path's last part, and the named file is read instead of the default
    // one.
    fx.settings.DataFilePath = named.string();
    fx.read();
    EXPECT_EQ(fx.DataFileName, "Engine A");
    EXPECT_EQ(fx.records.DataFileComments, "from named\r\n");

    fx.settings.DataFilePath = (fx.folder.dataFolder() / "Untitled").string();
    fx.read();
    EXPECT_EQ(fx.DataFileName, "Untitled");
    EXPECT_EQ(fx.records.DataFileComments, "from default\r\n");
}

TEST(SavedRecords, AppendPutsNewRecordsOnTop) {
    Fixture fx;
    for (int i = 1; i <= 5; ++i)
        fx.records.addAtEnd(recordWith("old" + std::to_string(i)), "comment " + std::to_string(i));
    const std::vector<CamRecord> fresh = {recordWith("new1"), recordWith("new2"), recordWith("new3")};
    // Worked order: the three fresh records take places 1 to 3 with empty comments, and the five
    // old ones move to places 4 to 8 with their comments. recordWith("new1") has "new10" in field
    // 0.
    ReadSavedCamData(fx.context, SavedDataMode::Append, fresh);
    ASSERT_EQ(fx.records.NumCamRecords(), 8);
    EXPECT_EQ(fx.records.record(1).fields[0], "new10");
    EXPECT_EQ(fx.records.record(3).fields[0], "new30");
    EXPECT_EQ(fx.records.record(4).fields[0], "old10");
    EXPECT_EQ(fx.records.comment(4), "comment 1");
    EXPECT_EQ(fx.records.comment(2), "");
    EXPECT_FALSE(std::filesystem::exists(fx.defaultFile())) << "append does not write";
    EXPECT_TRUE(fx.dialogs.messages.empty());

    Fixture empty;
    ReadSavedCamData(empty.context, SavedDataMode::Append, fresh);
    EXPECT_EQ(empty.records.NumCamRecords(), 3);
    ReadSavedCamData(empty.context, SavedDataMode::Append, {});
    EXPECT_EQ(empty.records.NumCamRecords(), 3);
}

TEST(SavedRecords, AFailedWriteShowsTheErrorOnceAndKeepsTheOldFile) {
    Fixture fx;
    test::writeAll(fx.defaultFile(), threeRecordFile());
    fx.settings.FindCompRatio = 1;
    fx.read();
    fx.records.remove(1);
    // The hook runs just before the new file replaces the old one; its exception reaches the
    // caller and the old bytes stay in place.
    fx.context.beforeRename = [] { throw std::runtime_error("killed"); };
    EXPECT_THROW(fx.write(), std::runtime_error);
    EXPECT_EQ(test::readAll(fx.defaultFile()), threeRecordFile());

    fx.context.beforeRename = {};
    // A path inside a missing folder makes the write return false with one message naming the full
    // path and, after "Pth$:", the data folder.
    fx.settings.DataFilePath = (fx.dir / "gone" / "Engine").string();
    EXPECT_FALSE(fx.write());
    ASSERT_EQ(fx.dialogs.messages.size(), 1u);
    const std::string& text = fx.dialogs.messages[0].text;
    EXPECT_TRUE(text.starts_with("ReadSavedCamDataEr: ")) << text;
    EXPECT_NE(text.find("  full path:" + (fx.dir / "gone" / "Engine").string() + "  Pth$:" +
                        fx.folder.dataFolder().string()),
              std::string::npos)
        << text;
}

// Every text a logger or a user could put in a record that would shift the
// file's lines or end its record list, followed by ordinary records.
TEST(SavedRecords, HostileTextsReadBackAsWrittenAndLoseNoLaterRecord) {
    // The list holds marker lines, an embedded CR LF, a bare LF, a bare CR, texts ending in a
    // break, and the header text itself.
    const std::vector<std::string> hostile = {
        "~~-9999~~", "~~comments~~", "~~-9997~~", "two\r\nlines",     "bare\nLF",
        "bare\rCR",  "ends\r\n",     "\r\n",      "~~comments~~\r\n", "Lobetracker v1.10 +CR"};
    for (int withRatios : {0, 1}) {
        Fixture fx;
        fx.settings.FindCompRatio = static_cast<std::int16_t>(withRatios);
        for (std::size_t h = 0; h < hostile.size(); ++h) {
            CamRecord r = recordWith("h" + std::to_string(h));
            r.fields[field::Template] = hostile[h];
            // (h * 7) % 35 + 1 spreads the text over fields 1 to 35, besides Template and
            // ProfileFile; for example, h = 3 puts it in field 22.
            r.fields[(h * 7) % 35 + 1] = hostile[h];
            r.fields[field::ProfileFile] = hostile[h];
            // The hostile text sits between two ordinary comment lines, so a middle line that was
            // blanked or split shows up.
            fx.records.addAtEnd(r, "Name " + std::to_string(h) + "\r\n" + hostile[h] + "\r\nend");
        }
        // These comments are a marker line alone, or end in one.
        fx.records.addAtEnd(recordWith("h"), hostile[1]);
        fx.records.addAtEnd(recordWith("h"), "line one\r\n" + hostile[2]);
        fx.records.addAtEnd(recordWith("last"), "Last record\r\nstill here");
        fx.records.DataFileComments = "General\r\n~~-9997~~\r\n~~comments~~\r\nafter";
        for (std::size_t i = 0; i < 13; ++i)
            fx.settings.CRSettings[i] = "s" + std::to_string(i);
        const int count = fx.records.NumCamRecords();

        ASSERT_TRUE(fx.write());
        // The write may change texts in the table, so the copy is taken after it; the read is
        // compared with that copy, not with the texts set above.
        const RecordTable written = fx.records;
        const std::string file = test::readAll(fx.defaultFile());
        fx.settings.CRSettings = {};
        fx.read();

        ASSERT_EQ(fx.records.NumCamRecords(), count) << withRatios;
        for (int r = 1; r <= count; ++r) {
            // Without ratios only fields 0 to 39 are saved, so only those are compared.
            for (int f = 0; f < (withRatios ? 50 : 40); ++f)
                EXPECT_EQ(fx.records.record(r).fields[static_cast<std::size_t>(f)],
                          written.record(r).fields[static_cast<std::size_t>(f)])
                    << "record " << r << " field " << f;
            EXPECT_EQ(fx.records.comment(r), written.comment(r)) << "record " << r;
        }
        EXPECT_EQ(fx.records.record(count).fields[5], "last5");
        EXPECT_EQ(fx.records.comment(count), "Last record\r\nstill here");
        EXPECT_EQ(fx.records.comment(2), "Name 1\r\n\r\nend") << "the marker line is blanked";
        // Record 4 has h = 3, and the CR LF inside its Template came back as a blank.
        EXPECT_EQ(fx.records.record(4).fields[field::Template], "two lines");
        // Marker lines in the general comment are dropped on read, and each line that is kept ends
        // in CR LF.
        EXPECT_EQ(fx.records.DataFileComments, "General\r\nafter\r\n");
        EXPECT_EQ(fx.settings.CRSettings[12], withRatios ? "s12" : "")
            << "the settings stay in their lines";

        // The general comment drops blank lines when read, records do not.
        const auto recordsPart = [](const std::string& text) {
            return text.substr(0, text.find("~~comments~~"));
        };
        ASSERT_TRUE(fx.write());
        EXPECT_EQ(recordsPart(test::readAll(fx.defaultFile())), recordsPart(file))
            << "a second save writes the same records";
    }
}

// 70,000 is 4,464 in 16 bits and 32,768 is negative: the count must hold both.
TEST(SavedRecords, MoreRecordsThanA16BitCountHoldAreAllResaved) {
    Fixture fx;
    const int count = 70000;
    std::string text = "Lobetracker v1.10\r\n";
    text.reserve(static_cast<std::size_t>(count) * 60);
    std::string emptyFieldsAndComment;
    // Each record gets forty empty lines, for fields 1 to 39 and the empty comment; field 0 holds
    // the record number.
    for (int line = 1; line < 40 + 1; ++line)
        emptyFieldsAndComment += "\r\n";
    for (int r = 1; r <= count; ++r)
        text += std::to_string(r) + "\r\n" + emptyFieldsAndComment + "~~-9999~~\r\n";
    text += "~~comments~~\r\n\r\n~~-9997~~\r\n";
    test::writeAll(fx.defaultFile(), text);

    fx.read();
    ASSERT_EQ(fx.records.NumCamRecords(), count);
    EXPECT_EQ(fx.records.record(count).fields[0], "70000");
    ASSERT_TRUE(fx.write());
    EXPECT_EQ(fx.dialogs.texts().back(), "70000 records saved.");
    // The fixture's FindCompRatio gives the 40-field form, so the rewritten file must equal the
    // built text byte for byte.
    EXPECT_EQ(test::readAll(fx.defaultFile()), text);
}

// Files from systems that end lines with CR alone, or LF alone.
TEST(SavedRecords, CrOnlyAndLfOnlyFilesReadAsCrLfFilesDo) {
    // Gives every line of a CR LF text the chosen end, CR or LF.
    const auto withLineEnd = [](std::string text, const char* end) {
        std::string out;
        for (const std::string& line : splitLines(text))
            out += line + end;
        return out;
    };
    for (const char* end : {"\r", "\n"}) {
        Fixture fx;
        fx.settings.FindCompRatio = 1;
        test::writeAll(fx.defaultFile(), withLineEnd(threeRecordFile(), end));
        fx.read();
        ASSERT_EQ(fx.records.NumCamRecords(), 3) << int(end[0]);
        EXPECT_EQ(fx.records.comment(2), "Intake 282 grind\r\n  second line\r\nthird");
        EXPECT_EQ(fx.records.record(3).fields[49], "r3f49");
        EXPECT_EQ(fx.settings.CRSettings[12], "s12");
        EXPECT_TRUE(fx.write());
        EXPECT_EQ(test::readAll(fx.defaultFile()), threeRecordFile()) << "saved with CR LF";
    }
}

TEST(SavedRecords, AFolderInTheDataFilesPlaceIsReportedNotThrown) {
    Fixture fx;
    std::filesystem::create_directories(fx.defaultFile());
    fx.records.addAtEnd(recordWith("old"));
    // The read returns true and empties the table, and it reports the folder with the error text,
    // the full path and the data folder.
    EXPECT_TRUE(fx.read());
    EXPECT_EQ(fx.records.NumCamRecords(), 0);
    ASSERT_EQ(fx.dialogs.messages.size(), 1u);
    EXPECT_EQ(fx.dialogs.messages[0].text,
              "ReadSavedCamDataEr: Is a directory  full path:" + fx.defaultFile().string() +
                  "  Pth$:" + fx.folder.dataFolder().string());
    EXPECT_TRUE(fx.read());
    EXPECT_EQ(fx.dialogs.messages.size(), 1u) << "the next activation's read says it again";

    fx.records.addAtEnd(recordWith("new"));
    EXPECT_FALSE(fx.write()) << "a folder cannot be replaced by the records";
    ASSERT_EQ(fx.dialogs.messages.size(), 2u);
    EXPECT_TRUE(fx.dialogs.messages[1].text.starts_with("ReadSavedCamDataEr: Is a directory"));
    // The folder stays where it was, and the write leaves nothing beside it in the data folder.
    EXPECT_TRUE(std::filesystem::is_directory(fx.defaultFile()));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e :
         std::filesystem::directory_iterator(fx.folder.dataFolder()))
        ++entries;
    EXPECT_EQ(entries, 1u) << "no temporary copy is left beside it";
}

// A file that is there but could not be read holds records the table never
// got: a save must not replace it with the table.
TEST(SavedRecords, AFileThatCouldNotBeReadIsNotSavedOver) {
    Fixture fx;
    std::filesystem::create_directories(fx.folder.dataFolder());
    // mkfifo puts a named pipe at the default path, which is a file that exists but is not a plain
    // file.
    ASSERT_EQ(::mkfifo(fx.defaultFile().c_str(), 0600), 0);
    fx.read();
    ASSERT_EQ(fx.dialogs.messages.size(), 1u);
    EXPECT_TRUE(fx.dialogs.messages[0].text.starts_with("ReadSavedCamDataEr: Not a plain file"));

    fx.records.addAtEnd(recordWith("typed"));
    // The write is refused with the same message the read gave, and the pipe is left as it was.
    EXPECT_FALSE(fx.write());
    ASSERT_EQ(fx.dialogs.messages.size(), 2u);
    EXPECT_EQ(fx.dialogs.messages[1].text, fx.dialogs.messages[0].text);
    EXPECT_TRUE(std::filesystem::is_fifo(fx.defaultFile())) << "left as it was";

    const auto other = fx.folder.dataFolder() / "Engine B";
    fx.settings.DataFilePath = other.string();
    EXPECT_TRUE(fx.write()) << "another file may be written";
    EXPECT_TRUE(std::filesystem::is_regular_file(other));

    std::filesystem::remove(fx.defaultFile());
    test::writeAll(fx.defaultFile(), threeRecordFile());
    fx.settings.DataFilePath.clear();
    // Clearing DataFilePath selects the default file again, and once that file reads, saves to it
    // go through.
    fx.read();
    EXPECT_EQ(fx.records.NumCamRecords(), 3);
    EXPECT_TRUE(fx.write()) << "once read, the file is saved as always";
}

} // namespace
} // namespace lt
