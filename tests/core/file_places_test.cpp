// Reading and replacing files when the place holds something else than a
// plain file, and the cleanup of temporary files that killed saves left.
#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/atomic_file.h"
#include "core/leftover_temp_files.h"
#include "core/text_lines.h"
#include "support/temp_folder.h"

namespace lt {
namespace {

namespace fs = std::filesystem;

// Sorted, so the folder's contents compare equal to a fixed list whatever order the directory
// gives.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ReadFile, TellsWhyAFileCouldNotBeRead) {
    test::TempFolder dir;
    test::writeAll(dir / "plain", "a\r\nb");
    test::writeAll(dir / "empty", "");
    fs::create_directory(dir / "folder");
    ::mkfifo((dir / "pipe").c_str(), 0600);
    // A missing file and a path through a plain file both count as not found; a folder and a FIFO
    // are errors that are not, and an empty file reads as empty bytes rather than none.
    const struct {
        const char* name;
        std::optional<std::string> bytes;
        bool notFound;
        std::string description;
    } cases[] = {
        {"plain", "a\r\nb", false, ""},
        {"empty", "", false, ""},
        {"missing", std::nullopt, true, "No such file or directory"},
        {"plain/below", std::nullopt, true, "Not a directory"},
        {"folder", std::nullopt, false, "Is a directory"},
        {"pipe", std::nullopt, false, "Not a plain file"},
    };
    for (const auto& c : cases) {
        const FileRead read = readFile(dir / c.name);
        EXPECT_EQ(read.bytes, c.bytes) << c.name;
        EXPECT_EQ(read.notFound(), c.notFound) << c.name;
        EXPECT_EQ(read.error.has_value(), !c.bytes.has_value()) << c.name;
        EXPECT_EQ(read.error ? read.error->description : "", c.description) << c.name;
        // readFileBytes must give the same bytes as readFile in every case.
        EXPECT_EQ(readFileBytes(dir / c.name), c.bytes) << c.name;
    }
}

TEST(ReadFile, AFileOverTheLimitIsNotRead) {
    test::TempFolder dir;
    test::writeAll(dir / "at limit", "0123456789");
    // Sparse: a terabyte that takes no room, far more than memory could hold.
    test::writeAll(dir / "huge", "");
    fs::resize_file(dir / "huge", std::uintmax_t{1} << 40);
    // A size equal to the limit is read and one byte over is refused; the size is still reported
    // for a refused file, here 1 TiB against a 1 MiB limit.
    const struct {
        const char* name;
        std::uintmax_t limit;
        bool tooLarge;
        std::uintmax_t size;
    } cases[] = {
        {"at limit", 10, false, 10},
        {"at limit", 9, true, 10},
        {"huge", std::uintmax_t{1} << 20, true, std::uintmax_t{1} << 40},
    };
    for (const auto& c : cases) {
        const FileRead read = readFile(dir / c.name, c.limit);
        EXPECT_EQ(read.tooLarge(), c.tooLarge) << c.name << " " << c.limit;
        EXPECT_EQ(read.bytes.has_value(), !c.tooLarge) << c.name << " " << c.limit;
        EXPECT_EQ(read.error.has_value(), c.tooLarge) << c.name << " " << c.limit;
        EXPECT_FALSE(read.notFound()) << c.name;
        EXPECT_EQ(read.size, c.size) << c.name;
    }
    EXPECT_EQ(fileTooLargeText("CP0000001.txt", "a cam profile", 123),
              "The file CP0000001.txt is too large to be a cam profile (123 bytes).");
}

TEST(ReadFile, AHeadEndsAfterItsLinesOrAtTheLastWholeLineBeforeTheLimit) {
    test::TempFolder dir;
    // CR at the end of the first 64 KiB read, its LF at the start of the next.
    const std::string longLine(65535, 'x');
    // Lines end at LF, CR or CRLF, and a last line without an end counts when the whole file fits,
    // as with a CRLF b. The limit 7 stops inside two, so the head falls back to the line before;
    // with 8 the file ends at the limit and its unended last line counts.
    const struct {
        std::string bytes;
        std::size_t maxLines;
        std::size_t maxBytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb\r\nc\r\n", 2, 100, {"a", "b"}},
        {"a\nb\rc\r\nd", 3, 100, {"a", "b", "c"}},
        {"a\r\nb", 5, 100, {"a", "b"}},
        {"\r\n\r\n\r\nlast", 2, 100, {"", ""}},
        {"a\r\nb\r\n", 0, 100, {}},
        {longLine + "\r\n\r\ntail", 2, 1 << 20, {longLine, ""}},
        {"one\r\ntwo\r\nthree", 10, 7, {"one"}},
        {"one\r\ntwo\r\nthree", 10, 5, {"one"}},
        {"one\r\ntwo", 10, 8, {"one", "two"}},
        {"no line end at all", 10, 5, {}},
    };
    // The long-line case expects the CR split across two reads to end one line, followed by the
    // empty line from the next CRLF.
    for (const auto& c : cases) {
        test::writeAll(dir / "file", c.bytes);
        const FileRead read = readFileHead(dir / "file", c.maxLines, c.maxBytes);
        ASSERT_TRUE(read.bytes) << c.bytes.substr(0, 20);
        EXPECT_EQ(splitLines(*read.bytes), c.lines)
            << c.bytes.substr(0, 20) << " " << c.maxLines << " " << c.maxBytes;
        // size stays the file's full length however little of it the head returns.
        EXPECT_EQ(read.size, c.bytes.size());
    }

    // A few lines at the front of a terabyte of nothing.
    test::writeAll(dir / "huge", "first\r\nsecond\r\nthird\r\n");
    fs::resize_file(dir / "huge", std::uintmax_t{1} << 40);
    // Only the first two lines come back, even though the file is 1 TiB long.
    const FileRead head = readFileHead(dir / "huge", 2, 1 << 20);
    ASSERT_TRUE(head.bytes);
    EXPECT_EQ(splitLines(*head.bytes), (std::vector<std::string>{"first", "second"}));
    fs::create_directory(dir / "folder");
    EXPECT_EQ(readFileHead(dir / "folder", 2, 100).error->description, "Is a directory");
}

// A folder with the target's name is reported as Is a directory; its contents survive and no
// temporary file is left beside it.
TEST(AtomicFile, AFolderInTheFilesPlaceIsAnErrorAndStays) {
    test::TempFolder dir;
    fs::create_directory(dir / "data.qmi");
    test::writeAll(dir / "data.qmi" / "inside", "kept");
    const auto error = writeFileAtomically(dir / "data.qmi", "new");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->description, "Is a directory");
    EXPECT_EQ(test::readAll(dir / "data.qmi" / "inside"), "kept");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"data.qmi"}) << "no temporary file";
}

// Only the exact name counts as a saved file, and case matters: savedcamdata.qmi plus a suffix is
// not a leftover.
bool isData(std::string_view name) {
    return name == "SavedCamData.qmi";
}

// A leftover is a saved name, a dot and exactly six letters or digits that are not a word; seven
// characters, a hyphen, a missing dot, another base name or a bare suffix all fail.
TEST(LeftoverTempFiles, OnlyASavedNameWithAMkstempSuffixIsALeftover) {
    const struct {
        const char* name;
        bool leftover;
    } cases[] = {
        {"SavedCamData.qmi.Xa3kQ9", true},
        {"SavedCamData.qmi.000000", true},
        {"SavedCamData.qmi.aBcDeF", true},
        {"SavedCamData.qmi.backup", false}, // a word: a person's copy
        {"SavedCamData.qmi.Backup", false},
        {"SavedCamData.qmi.BACKUP", false},
        {"SavedCamData.qmi.bak", false},
        {"SavedCamData.qmi.Xa3kQ90", false},
        {"SavedCamData.qmi.Xa3-Q9", false},
        {"SavedCamData.qmiXXa3kQ9", false},
        {"SavedCamData.qmi", false},
        {"Other.qmi.Xa3kQ9", false},
        {"savedcamdata.qmi.Xa3kQ9", false},
        {".Xa3kQ9", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isLeftoverTempName(c.name, isData), c.leftover) << c.name;
}

TEST(LeftoverTempFiles, ALeftoverOfAKilledSaveIsRemovedAndNothingElse) {
    test::TempFolder dir;
    const fs::path file = dir / "SavedCamData.qmi";
    test::writeAll(file, "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The hook ends the child while its temporary file exists, so the folder then holds the
        // file and one leftover.
        writeFileAtomically(file, "new", [] { ::_exit(9); });
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_EQ(namesIn(dir.path()).size(), 2u) << "the kill left the temporary file";

    // User copies with near names, plus a folder and a symlink whose names fit the six-character
    // pattern, must all survive; only the regular leftover is removed, and the symlink's target
    // keeps its text.
    for (const char* name : {"SavedCamData.qmi.backup", "SavedCamData.qmi.bak",
                             "SavedCamData.qmi.Xa3kQ90", "Other.qmi.Xa3kQ9"})
        test::writeAll(dir / name, "the user's");
    fs::create_directory(dir / "SavedCamData.qmi.Dir123");
    test::writeAll(dir / "elsewhere", "target");
    fs::create_symlink(dir / "elsewhere", dir / "SavedCamData.qmi.Lnk123");

    const auto removed = removeLeftoverTempFiles(dir.path(), isData);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_TRUE(removed[0].filename().string().starts_with("SavedCamData.qmi."));
    EXPECT_EQ(
        namesIn(dir.path()),
        (std::vector<std::string>{"Other.qmi.Xa3kQ9", "SavedCamData.qmi", "SavedCamData.qmi.Dir123",
                                  "SavedCamData.qmi.Lnk123", "SavedCamData.qmi.Xa3kQ90",
                                  "SavedCamData.qmi.backup", "SavedCamData.qmi.bak", "elsewhere"}));
    EXPECT_EQ(test::readAll(file), "old");
    EXPECT_EQ(test::readAll(dir / "elsewhere"), "target");
    // A folder that does not exist gives an empty list rather than an error.
    EXPECT_TRUE(removeLeftoverTempFiles(dir / "missing", isData).empty());
}

// Another run of the program saving at this moment holds its temporary file.
TEST(LeftoverTempFiles, ASaveInProgressIsLeftAlone) {
    test::TempFolder dir;
    const fs::path file = dir / "SavedCamData.qmi";
    std::vector<fs::path> removedMeanwhile;
    // Cleanup runs inside the hook, while this write's temporary file is still there; it removes
    // nothing, and the write still finishes with only the target left.
    EXPECT_FALSE(writeFileAtomically(
        file, "new", [&] { removedMeanwhile = removeLeftoverTempFiles(dir.path(), isData); }));
    EXPECT_TRUE(removedMeanwhile.empty());
    EXPECT_EQ(test::readAll(file), "new");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"SavedCamData.qmi"});
}

// A word suffix is passed over by cleanup, as backup is, so a killed save that used one would
// leave its temporary file behind for good.
TEST(LeftoverTempFiles, TheWriterNeverMakesAWordSuffix) {
    EXPECT_TRUE(isWordSuffix("backup"));
    EXPECT_TRUE(isWordSuffix("Before"));
    EXPECT_FALSE(isWordSuffix("bAckup"));
    EXPECT_FALSE(isWordSuffix("backu9"));
    // About one mkstemp suffix in 60 is a word: 120 saves meet one almost surely.
    test::TempFolder dir;
    for (int i = 0; i < 120; ++i) {
        std::string suffix;
        // The hook runs while the temporary file exists, so listing the folder there finds its
        // name; a size other than 6 means no name was found or the suffix had another length.
        writeFileAtomically(dir / "f", "x", [&] {
            for (const std::string& name : namesIn(dir.path()))
                if (name.starts_with("f."))
                    suffix = name.substr(2);
        });
        ASSERT_EQ(suffix.size(), 6u);
        EXPECT_FALSE(isWordSuffix(suffix)) << suffix;
    }
}

} // namespace
} // namespace lt
