/*
 * Checks how the program picks, prepares and seeds its home folder. resolveHomeFolder takes a
 * command-line value first, then environment variables in a fixed order. prepareHomeFolder returns
 * an empty string when the folder can be made and used, or else a sentence naming the problem.
 * seedHomeFolder copies shipped files and makes shipped folders without replacing what is already
 * there, and reports each failure as one text line. The tests change the process environment with
 * setenv and unsetenv, so each test sets every variable it relies on.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/home_folder.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace lt {
namespace {

// Each step removes the source with the highest priority so that the next one is reached: the
// flag, then LOBETRACKER_HOME, then XDG_DATA_HOME with "Lobetracker" added, then HOME with
// ".local/share/Lobetracker" added.
TEST(HomeFolder, CommandLineThenEnvironmentThenXdgDataHome) {
    ::setenv("LOBETRACKER_HOME", "/tmp/from-env", 1);
    ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(resolveHomeFolder(std::string("/tmp/from-flag")), "/tmp/from-flag");
    EXPECT_EQ(resolveHomeFolder(std::nullopt), "/tmp/from-env");
    ::unsetenv("LOBETRACKER_HOME");
    EXPECT_EQ(resolveHomeFolder(std::nullopt), "/tmp/xdg/Lobetracker");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(resolveHomeFolder(std::nullopt), "/home/someone/.local/share/Lobetracker");
}

// An empty flag still counts as a flag, so HOME is not used in its place, and preparing the empty
// path gives a named problem.
TEST(HomeFolder, AnEmptyCommandLineHomeIsNotTheDefault) {
    ::setenv("HOME", "/home/someone", 1);
    ::unsetenv("LOBETRACKER_HOME");
    EXPECT_EQ(resolveHomeFolder(std::string()), std::filesystem::path());
    EXPECT_EQ(prepareHomeFolder(std::filesystem::path()), "the home folder's name is empty");
}

TEST(HomeFolder, OnlyAFolderThatCanBeMadeAndWrittenIsUsed) {
    test::TempFolder dir;
    const std::filesystem::path file = dir / "file";
    test::writeAll(file, "x");
    // The loop also checks that a folder exists afterwards exactly when no problem was reported,
    // so "new/deeper" is made with its parent and a regular file is never replaced by a folder.
    const struct {
        std::filesystem::path home;
        std::string problem; // empty: usable
    } cases[] = {
        {dir.path(), ""},
        {dir / "new/deeper", ""},
        {file, "the home folder " + file.string() + " cannot be used: it is not a folder"},
        {file / "sub/deeper", "the home folder " + (file / "sub/deeper").string() +
                                  " cannot be used: " + file.string() + " is not a folder"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(prepareHomeFolder(c.home), c.problem) << c.home;
        EXPECT_EQ(std::filesystem::is_directory(c.home), c.problem.empty()) << c.home;
    }
    // The blocking file keeps its contents after both failed attempts.
    EXPECT_EQ(test::readAll(file), "x");
}

TEST(HomeFolder, SeedingCopiesMissingFilesAndNeverOverwrites) {
    test::TempFolder dir;
    const ShippedFile files[] = {{"AFConfig.qmi", "shipped config"},
                                 {"Cam Profiles/CP0000003.txt", "profile"}};
    const std::string_view folders[] = {"Lobetrack Files", "Cam Profiles"};
    // The user's own copy already exists, so the shipped text must not replace it, and an empty
    // result still means no problems.
    test::writeAll(dir / "AFConfig.qmi", "user config");

    EXPECT_EQ(seedHomeFolder(dir.path(), {files, folders}), "");
    EXPECT_EQ(test::readAll(dir / "AFConfig.qmi"), "user config");
    EXPECT_EQ(test::readAll(dir / "Cam Profiles/CP0000003.txt"), "profile");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Lobetrack Files"));

    // Seeding again after a shipped file is removed brings it back, so seeding is not limited to
    // the first start.
    std::filesystem::remove(dir / "Cam Profiles/CP0000003.txt");
    seedHomeFolder(dir.path(), {files, folders});
    EXPECT_EQ(test::readAll(dir / "Cam Profiles/CP0000003.txt"), "profile")
        << "a shipped file that went missing comes back";
}

// The disk fills during the first start: no shipped file is left half
// copied under its name, where a later start would take it for whole.
TEST(HomeFolder, SeedingOnAFullDiskLeavesNoHalfFileAndTriesAgain) {
    test::TempFolder dir;
    const std::string config(5000, 'c');
    const ShippedFile files[] = {{"AFConfig.qmi", config}};
    std::string problems;
    {
        // The 1000-byte limit is lower than the 5000-byte config, so the copy must fail; the limit
        // ends with this block.
        test::FullDisk full(1000);
        problems = seedHomeFolder(dir.path(), {files, {}});
    }
    EXPECT_EQ(problems, "cannot write " + (dir / "AFConfig.qmi").string() + ": File too large\n");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "nothing half-written, no temporary copy";

    // With the limit gone, the same call succeeds and writes the whole contents.
    EXPECT_EQ(seedHomeFolder(dir.path(), {files, {}}), "");
    EXPECT_EQ(test::readAll(dir / "AFConfig.qmi"), config);
}

} // namespace
} // namespace lt
