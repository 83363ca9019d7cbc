// lobetracker-cli with files that are not what they should be: folders in
// their place, CR-only line ends, leftovers of killed saves.
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

#include "cli_runner.h"
#include "core/text_lines.h"
#include "support/temp_folder.h"

namespace lt {
namespace {

namespace fs = std::filesystem;

// Pairs a finished run with the text the child wrote to standard error.
struct RunWithErrors {
    test::CliRun run;
    std::string err;
};

// The child writes its standard error where ours goes; catch it in a file.
RunWithErrors runCatchingErrors(const fs::path& home, const std::vector<std::string>& arguments) {
    // Our standard error is saved with dup and pointed at a temporary file that the forked child
    // inherits; flushing first keeps text we buffered earlier out of the capture.
    std::FILE* caught = std::tmpfile();
    const int saved = ::dup(STDERR_FILENO);
    std::fflush(stderr);
    ::dup2(::fileno(caught), STDERR_FILENO);
    RunWithErrors result{test::runCli(home, arguments), {}};
    // Flushes again so anything written during the run reaches the file before fd 2 is pointed
    // back at the saved copy.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    // The child's writes moved the shared file offset to the end, so reading starts again from the
    // beginning.
    std::rewind(caught);
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, caught)) > 0)
        result.err.append(buffer, n);
    std::fclose(caught);
    return result;
}

// One record whose profile is CP0000001.txt, in the form the program writes.
std::string oneRecordFile(const char* lineEnd = "\r\n") {
    // Field 3 holds 106 and field 39 the profile name; passing a lone CR as lineEnd gives the same
    // record with CR-only line ends.
    std::string text = std::string("Lobetracker v1.10") + lineEnd;
    for (int f = 0; f < 40; ++f)
        text += (f == 39 ? "CP0000001.txt" : f == 3 ? "106" : "") + std::string(lineEnd);
    for (const char* line : {"Cam one", "~~-9999~~", "~~comments~~", "General", "", "~~-9997~~"})
        text += line + std::string(lineEnd);
    return text;
}

// Each case puts a folder where a file is expected and checks the exit status and the starts of
// both outputs; the status differs by command, 0 for records, config and compression, 1 for
// resave, 2 for listing and camdata.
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
    for (const auto& c : cases) {
        // A fresh home per case, so one case's folder cannot affect the next.
        test::TempFolder home;
        const auto inHome = [&home](std::string text) {
            // Only the first @ is replaced, which is enough since each argument holds at most one.
            if (const auto at = text.find('@'); at != std::string::npos)
                text.replace(at, 1, home.path().string());
            return text;
        };
        test::writeAll(home / "one", oneRecordFile());
        fs::create_directories(home / c.folder);
        std::vector<std::string> arguments;
        for (const std::string& a : c.arguments)
            arguments.push_back(inHome(a));
        const RunWithErrors r = runCatchingErrors(home.path(), arguments);
        EXPECT_EQ(r.run.status, c.status) << c.what << "\n" << r.run.out << r.err;
        EXPECT_TRUE(r.run.out.starts_with(c.outStart)) << c.what << ": " << r.run.out;
        // The expected error text is expanded too, since the camdata message names the path; an
        // empty start matches any output.
        EXPECT_TRUE(r.err.starts_with(inHome(c.errStart))) << c.what << ": " << r.err;
        // The folder must still be a folder: the program may report it but not remove or replace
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
    // The CR-only file was accepted, and the write produced the CRLF form that oneRecordFile gives
    // by default.
    EXPECT_EQ(test::readAll(file), oneRecordFile());
}

TEST(CliFiles, TheStartRemovesLeftoversOfKilledSavesOnly) {
    test::TempFolder home;
    fs::create_directories(home / "Lobetrack Files");
    const fs::path leftover = home / "Lobetrack Files" / "SavedCamData.qmi.Xa3kQ9";
    const fs::path backup = home / "Lobetrack Files" / "SavedCamData.qmi.backup";
    test::writeAll(leftover, oneRecordFile());
    test::writeAll(backup, oneRecordFile());
    // Just running config removes the file with the six-character temporary suffix but keeps the
    // .backup copy byte for byte.
    ASSERT_EQ(test::runCli(home.path(), {"config"}).status, 0);
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_EQ(test::readAll(backup), oneRecordFile());
}

} // namespace
} // namespace lt
