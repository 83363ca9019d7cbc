// Profile file names and the comparison that keeps one file per measurement.
#include <gtest/gtest.h>

#include "link/profile_files.h"
#include "support/temp_folder.h"

namespace lt {
namespace {

using test::TempFolder;
using test::writeAll;

// Tests how uploaded cam profiles are named and stored. FindNextCamFileName scans a folder for
// CP-numbered .txt files and gives the next free name and the latest one. CompareFiles decides
// whether two files hold the same text. saveUploadedProfile writes a profile under the next name
// unless it equals the latest file. Each case runs in its own TempFolder, and outputs start at
// junk values so the tests can see them overwritten.
struct NameCase {
    const char* name;
    std::vector<std::string> files;
    std::string next, last;
};

TEST(FindNextCamFileName, OneAboveTheHighestNumber) {
    const NameCase cases[] = {
        {"empty folder", {}, "CP0000000.txt", ""},
        {"one file", {"CP0000000.txt"}, "CP0000001.txt", "CP0000000.txt"},
        {"gap",
         {"CP0000003.txt", "CP0000004.txt", "CP0000001.txt"},
         "CP0000005.txt",
         "CP0000004.txt"},
        {"all nines gives eight digits", {"CP9999999.txt"}, "CP10000000.txt", "CP9999999.txt"},
        {"eight digits sort above seven",
         {"CP9999999.txt", "CP10000000.txt"},
         "CP10000001.txt",
         "CP10000000.txt"},
        // A stray name after the numbers in text order must not make the next
        // name one that exists.
        {"stray names take no part",
         {"CP0000002.txt", "CPold.txt", "CP12.txt", "notes.txt"},
         "CP0000003.txt",
         "CP0000002.txt"},
        {"any case", {"cp0000007.TXT"}, "CP0000008.txt", "cp0000007.TXT"},
    };
    // The next number is one above the highest, padded to seven digits and growing to eight past
    // 9999999. Names match regardless of case, last keeps the case found on disk, and names such
    // as "CPold.txt" or "CP12.txt" are not counted.
    for (const NameCase& c : cases) {
        TempFolder folder;
        for (const std::string& f : c.files)
            writeAll(folder / f, "x\r\n");
        std::string next = "junk", last = "junk";
        FindNextCamFileName(folder.path(), next, last);
        EXPECT_EQ(next, c.next) << c.name;
        EXPECT_EQ(last, c.last) << c.name;
    }
}

// Builds count lines of the form "i: 0.000 0.000" ending in CR LF, then appends tail.
std::string profileLines(int count, const std::string& tail = {}) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::to_string(i) + ": 0.000 0.000\r\n";
    return text + tail;
}

TEST(CompareFiles, WholeFilesMustBeEqual) {
    struct Case {
        const char* name;
        std::string a, b;
        std::int16_t match;
    } cases[] = {
        {"equal", profileLines(200), profileLines(200), 1},
        // The same idle samples for 71 lines and more: still two measurements.
        {"differ after line 71", profileLines(100, "x\r\n"), profileLines(100, "y\r\n"), 0},
        {"first shorter", profileLines(50), profileLines(51), 0},
        {"second shorter", profileLines(51), profileLines(50), 0},
        {"bare LF reads the same", "a\nb\n", "a\r\nb\r\n", 1},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        writeAll(folder / "a.txt", c.a);
        writeAll(folder / "b.txt", c.b);
        // match starts at 7 so each case proves CompareFiles writes it. Only files equal to the
        // end give 1, and LF and CR LF endings count as equal.
        std::int16_t match = 7;
        CompareFiles(folder / "a.txt", folder / "b.txt", match);
        EXPECT_EQ(match, c.match) << c.name;
    }
}

TEST(CompareFiles, MissingFileIsNoMatch) {
    TempFolder folder;
    writeAll(folder / "a.txt", "a\r\n");
    std::int16_t match = 1;
    CompareFiles(folder / "a.txt", folder / "missing.txt", match);
    EXPECT_EQ(match, 0);
}

TEST(SaveUploadedProfile, ALatestProfileTooLargeToBeOneIsNoMatchAndStaysUnread) {
    TempFolder folder;
    writeAll(folder / "CP0000004.txt", "");
    // The latest file is resized to 2^40 bytes without writing data. The call returns false, still
    // writes CP0000005.txt, and reports no match.
    std::filesystem::resize_file(folder / "CP0000004.txt", std::uintmax_t{1} << 40); // sparse
    std::string name;
    std::int16_t match = 5;
    EXPECT_FALSE(saveUploadedProfile(folder.path(), profileLines(400), name, match));
    EXPECT_EQ(name, "CP0000005.txt");
    EXPECT_EQ(match, 0);
    EXPECT_EQ(test::readAll(folder / "CP0000005.txt"), profileLines(400) + "\r\n");
}

TEST(SaveUploadedProfile, NewFileOrTheEqualEarlierOne) {
    TempFolder folder;
    const std::string profile = profileLines(400);
    std::string name;
    std::int16_t match = 5;
    saveUploadedProfile(folder.path(), profile, name, match);
    EXPECT_EQ(name, "CP0000000.txt");
    EXPECT_EQ(match, 0);
    // Each saved file is the profile followed by one more CR LF.
    EXPECT_EQ(test::readAll(folder / "CP0000000.txt"), profile + "\r\n");

    // Saving equal text again reuses CP0000000.txt with match 1 and creates no new file; a profile
    // with one more line goes to CP0000001.txt.
    saveUploadedProfile(folder.path(), profile, name, match);
    EXPECT_EQ(name, "CP0000000.txt");
    EXPECT_EQ(match, 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "CP0000001.txt"));

    saveUploadedProfile(folder.path(), profileLines(400, "400: 0.001 0.000\r\n"), name, match);
    EXPECT_EQ(name, "CP0000001.txt");
    EXPECT_EQ(match, 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "CP0000000.txt"));
}

} // namespace
} // namespace lt
