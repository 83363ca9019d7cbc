#include <gtest/gtest.h>

#include <cstdlib>

#include "core/home_folder.h"
#include "support/temp_folder.h"

namespace lt {
namespace {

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

TEST(HomeFolder, SeedingCopiesMissingFilesAndNeverOverwrites) {
    test::TempFolder dir;
    const ShippedFile files[] = {{"AFConfig.qmi", "shipped config"},
                                 {"Cam Profiles/CP0000003.txt", "profile"}};
    const std::string_view folders[] = {"Lobetrack Files", "Cam Profiles"};
    test::writeAll(dir / "AFConfig.qmi", "user config");

    EXPECT_EQ(seedHomeFolder(dir.path(), {files, folders}), "");
    EXPECT_EQ(test::readAll(dir / "AFConfig.qmi"), "user config");
    EXPECT_EQ(test::readAll(dir / "Cam Profiles/CP0000003.txt"), "profile");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Lobetrack Files"));

    std::filesystem::remove(dir / "Cam Profiles/CP0000003.txt");
    seedHomeFolder(dir.path(), {files, folders});
    EXPECT_EQ(test::readAll(dir / "Cam Profiles/CP0000003.txt"), "profile")
        << "a shipped file that went missing comes back";
}

} // namespace
} // namespace lt
