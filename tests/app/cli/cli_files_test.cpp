// lobetracker-cli with files that are not what they should be: folders in
// their place, CR-only line ends, leftovers of killed saves.
#include <gtest/gtest.h>

#include "cli_runner.h"
#include "core/text_lines.h"
#include "support/temp_folder.h"

namespace lt {
namespace {

namespace fs = std::filesystem;

// One record whose profile is CP0000001.txt, in the form the program writes.
std::string oneRecordFile(const char* lineEnd = "\r\n") {
    // lineEnd sets how every line ends, so the same content can be written with CR-only ends and
    // compared with its CRLF form.
    std::string text = std::string("Lobetracker v1.10") + lineEnd;
    for (int f = 0; f < 40; ++f)
        text += (f == 39 ? "CP0000001.txt" : f == 3 ? "106" : "") + std::string(lineEnd);
    for (const char* line : {"Cam one", "~~-9999~~", "~~comments~~", "General", "", "~~-9997~~"})
        text += line + std::string(lineEnd);
    return text;
}

// Each case puts a folder where a file is expected, and the program must report it rather than
// crash. Some commands carry on with status 0 after printing the error.
TEST(CliFiles, AFolderWhereAFileIsExpectedIsReportedNotACrash) {
    const struct {
        const char* what;
        const char* folder; // made a folder, relative to the home
        std::vector<std::string> arguments;
        int status;
        std::string outStart;
        std::string errStart;
    } cases[] = {
        {"data file",
         "Lobetrack Files/SavedCamData.qmi",
         {"resave"},
         1,
         "ReadSavedCamDataEr: Is a directory  full path:",
         ""},
        {"--file",
         "Lobetrack Files/Engine",
         {"records", "--file", "@/Lobetrack Files/Engine"},
         0,
         "ReadSavedCamDataEr: Is a directory  full path:",
         ""},
        {"configuration",
         "AFConfig.qmi",
         {"config"},
         0,
         "ReadWriteConfigEr: Is a directory  full path:",
         ""},
        {"profile, listing",
         "Cam Profiles/CP0000001.txt",
         {"listing", "--record", "1", "--file", "@/one"},
         2,
         "",
         ""},
        {"profile, compression",
         "Cam Profiles/CP0000001.txt",
         {"compression", "--record", "1", "--file", "@/one"},
         0,
         "1,,,",
         ""},
        {"camdata",
         "raw",
         {"camdata", "@/raw"},
         2,
         "",
         "lobetracker-cli: cannot read @/raw: Is a directory"},
    };
    // Every case gets its own home, so a folder made for one case cannot affect the next.
    for (const auto& c : cases) {
        test::TempFolder home;
        const auto inHome = [&home](std::string text) {
            // Only the first @ is replaced by the home path, so "@/one" becomes <home>/one.
            // Expected error text is rewritten the same way.
            if (const auto at = text.find('@'); at != std::string::npos)
                text.replace(at, 1, home.path().string());
            return text;
        };
        // Every home holds the one-record file. This gives --file @/one a record 1 whose profile,
        // CP0000001.txt, the profile cases turn into a folder.
        test::writeAll(home / "one", oneRecordFile());
        fs::create_directories(home / c.folder);
        std::vector<std::string> arguments;
        for (const std::string& a : c.arguments)
            arguments.push_back(inHome(a));
        const test::CliRun r = test::runCli(home.path(), arguments);
        EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.out << r.err;
        EXPECT_TRUE(r.out.starts_with(c.outStart)) << c.what << ": " << r.out;
        EXPECT_TRUE(r.err.starts_with(inHome(c.errStart))) << c.what << ": " << r.err;
        // The program must leave the folder in place and must not remove it or write a file over
        // it.
        EXPECT_TRUE(fs::is_directory(home / c.folder)) << c.what;
    }
}

TEST(CliFiles, ResaveReadsACrOnlyFileAndWritesItWithCrLf) {
    test::TempFolder home;
    const fs::path file = home / "Lobetrack Files" / "Old Mac";
    fs::create_directories(file.parent_path());
    test::writeAll(file, oneRecordFile("\r"));
    const test::CliRun run = test::runCli(home.path(), {"resave", "--file", file.string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "1 records saved.\n");
    // The comparison is with the CRLF form of the same content, so only the line ends may change.
    EXPECT_EQ(test::readAll(file), oneRecordFile());
}

TEST(CliFiles, TheStartRemovesLeftoversOfKilledSavesOnly) {
    test::TempFolder home;
    fs::create_directories(home / "Lobetrack Files");
    // A save that was killed leaves a copy with a random suffix. That copy must be removed, while
    // the .backup copy must stay byte for byte.
    const fs::path leftover = home / "Lobetrack Files" / "SavedCamData.qmi.Xa3kQ9";
    const fs::path backup = home / "Lobetrack Files" / "SavedCamData.qmi.backup";
    test::writeAll(leftover, oneRecordFile());
    test::writeAll(backup, oneRecordFile());
    // Any command starts the program, and the cleanup happens on that start, so config is enough
    // here.
    ASSERT_EQ(test::runCli(home.path(), {"config"}).status, 0);
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_EQ(test::readAll(backup), oneRecordFile());
}

} // namespace
} // namespace lt
