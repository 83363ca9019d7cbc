// A command whose file could not be written says so and fails: the message
// and a non-zero exit status, never the output of a success.
#include <gtest/gtest.h>

#include "cli_runner.h"
#include "core/text_lines.h"
#include "support/temp_folder.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

struct SeededHome {
    TempFolder home;
    SeededHome() { runCli(home.path(), {"config"}); }
    fs::path example() const { return home.path() / "Lobetrack Files" / "Example"; }
};

TEST(FailedWrite, CompressionAllFailsWhenTheDataFileCannotBeSaved) {
    SeededHome f;
    // A name the system takes, but the temporary file beside it, a few
    // characters longer, it does not: the read works and the save fails.
    const fs::path data = f.home.path() / "Lobetrack Files" / std::string(250, 'd');
    fs::copy_file(f.example(), data);
    const std::string before = readAll(data);
    const CliRun run = runCli(f.home.path(), {"compression", "--all", "--file", data.string()});
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_TRUE(run.out.starts_with("ReadSavedCamDataEr: ")) << run.out;
    EXPECT_EQ(readAll(data), before);

    const CliRun saved =
        runCli(f.home.path(), {"compression", "--all", "--file", f.example().string()});
    EXPECT_EQ(saved.status, 0) << saved.out;
}

TEST(FailedWrite, EventsFailsWhenTheReportCannotBeWritten) {
    SeededHome f;
    // A folder in the report's place: the rename over it fails, even for root.
    fs::create_directory(f.home / "CamEvents.txt");
    const CliRun run =
        runCli(f.home.path(), {"events", "--record", "1", "--file", f.example().string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "The events report could not be written:\n" +
                           (f.home.path() / "CamEvents.txt").string() + "\nIs a directory\n");
    EXPECT_TRUE(fs::is_directory(f.home / "CamEvents.txt"));
}

TEST(FailedWrite, GraphFailsWhenThePictureCannotBeWritten) {
    SeededHome f;
    const fs::path notAFolder = f.home.path() / "picture";
    writeAll(notAFolder, "a file");
    const std::string png = (notAFolder / "graph.png").string();
    const CliRun run = runCli(
        f.home.path(), {"graph", "--record", "1", "--file", f.example().string(), "--png", png});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.ends_with("lobetracker-cli: cannot write " + png + "\n")) << run.err;
}

TEST(FailedWrite, ResaveFailsWhenTheDataFileCannotBeSaved) {
    SeededHome f;
    const fs::path data = f.home.path() / "Lobetrack Files" / std::string(250, 'r');
    fs::copy_file(f.example(), data);
    const CliRun run = runCli(f.home.path(), {"resave", "--file", data.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.starts_with("ReadSavedCamDataEr: ")) << run.out;
}

} // namespace
} // namespace lt::test
