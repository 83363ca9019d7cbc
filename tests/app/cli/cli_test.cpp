/*
 * Runs lobetracker-cli's config, resave, upload, listing and records commands, each in a fresh
 * TempFolder home, and checks which command lines it refuses. plusCrFile builds a three-record
 * data file with a +CR heading. setFindCompRatio edits the configuration written by the first
 * start, so tests that use it run config before they call it. Expected statuses are 0 for success,
 * 1 for work that failed and 2 for a run that was refused.
 */
#include <gtest/gtest.h>

#include "cli_runner.h"
#include "core/text_lines.h"
#include "support/temp_folder.h"

namespace lt {
namespace {

// A "+CR" data file in the form the program writes it.
std::string plusCrFile() {
    // Each record has 50 fields, with fields 35 to 38 left empty and every other field written as
    // R<record>.<field> so that its position can be checked. For example, R1.39 is record 1's
    // field 39.
    LineWriter w;
    w.line("Lobetracker v1.10 +CR");
    for (int r = 1; r <= 3; ++r) {
        for (int f = 0; f < 50; ++f)
            w.line(f >= 35 && f <= 38 ? "" : "R" + std::to_string(r) + "." + std::to_string(f));
        // Only record 1 has three comment lines; the other records have a single empty one, so the
        // line counts of the two record forms differ.
        if (r == 1) {
            w.line("Hot rod 1");
            w.line("second line");
            w.line("third line");
        } else {
            w.line("");
        }
        w.line("~~-9999~~");
    }
    w.line("~~comments~~");
    w.line("General comment");
    w.line("");
    w.line("~~-9997~~");
    // The closing values are i*1.5 cut to four characters. For example, 1.5 prints as 1.500000 and
    // becomes 1.50, and i = 12 gives 18.000000, which becomes 18.0.
    for (int i = 0; i < 13; ++i)
        w.line(std::to_string(i * 1.5).substr(0, 4));
    return w.text();
}

// The shipped configuration with FindCompRatio (line 109) set.
void setFindCompRatio(const std::filesystem::path& home, bool on) {
    auto lines = splitLines(test::readAll(home / "AFConfig.qmi"));
    // Index 108 is the 109th line. at() throws if the file is shorter, so an unseeded home fails
    // loudly here.
    lines.at(108) = on ? " 1 " : " 0 ";
    LineWriter w;
    for (const auto& l : lines)
        w.line(l);
    test::writeAll(home / "AFConfig.qmi", w.text());
}

TEST(Cli, ConfigPrintsTheSettingsInFileOrder) {
    test::TempFolder home;
    // Starting on an empty home seeds it, and config then prints the settings in the file's own
    // order.
    const test::CliRun run = test::runCli(home.path(), {"config"});
    ASSERT_EQ(run.status, 0);
    const auto lines = splitLines(run.out);
    ASSERT_GE(lines.size(), 100u);
    EXPECT_EQ(lines[0], "StripChartTime = 240");
    EXPECT_EQ(lines[1], "LineThickness = 0");
    EXPECT_EQ(lines[4], "ComPort(0) = 1");
    EXPECT_EQ(lines.back(), "CrateCam = 0");
    EXPECT_TRUE(std::filesystem::exists(home / "AFConfig.qmi")) << "the first start seeds the home";
}

TEST(Cli, ResaveKeepsAPlusCrFileByteForByte) {
    test::TempFolder home;
    // This first run seeds AFConfig.qmi, which setFindCompRatio has to read.
    test::runCli(home.path(), {"config"});
    setFindCompRatio(home.path(), true);
    const auto file = home / "Lobetrack Files" / "Engine";
    test::writeAll(file, plusCrFile());
    const test::CliRun run = test::runCli(home.path(), {"resave", "--file", file.string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "3 records saved.\n");
    // With FindCompRatio on, every field, comment and closing value is written back exactly as it
    // was read.
    EXPECT_EQ(test::readAll(file), plusCrFile());
}

TEST(Cli, ResaveWithoutCompressionRatioDropsItsFields) {
    test::TempFolder home;
    test::runCli(home.path(), {"config"});
    // With FindCompRatio off, a resave drops the +CR mark from the heading and keeps only the
    // first 40 fields of each record.
    setFindCompRatio(home.path(), false);
    const auto file = home / "Lobetrack Files" / "SavedCamData.qmi";
    test::writeAll(file, plusCrFile());
    ASSERT_EQ(test::runCli(home.path(), {"resave"}).status, 0);
    const auto lines = splitLines(test::readAll(file));
    EXPECT_EQ(lines[0], "Lobetracker v1.10");
    EXPECT_EQ(lines[40], "R1.39");
    EXPECT_EQ(lines[41], "Hot rod 1");
    EXPECT_EQ(lines.back(), "~~-9997~~");
    // header, 40 fields + comment lines + end per record, then the general comment block
    EXPECT_EQ(lines.size(), 1u + (40 + 3 + 1) + 2 * (40 + 1 + 1) + 4);
}

TEST(Cli, AFailedSavePrintsTheErrorAndFails) {
    test::TempFolder home;
    const test::CliRun run = test::runCli(
        home.path(), {"resave", "--file", (home / "no such folder" / "Engine").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.starts_with("ReadSavedCamDataEr: ")) << run.out;
}

// A script must tell an upload that never reached the logger from one that
// found nothing new.
TEST(Cli, AnUploadThatCannotReachTheLoggerFails) {
    test::TempFolder home;
    const std::string device = (home / "no such device").string();
    // Port 1 is pointed at a path that does not exist, so the upload cannot open it and has to
    // fail rather than report that nothing new was found.
    const test::CliRun run = test::runCli(home.path(), {"--port", "1=" + device, "upload", "--no"});
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_TRUE(run.out.starts_with("Com Port  1 is not valid.")) << run.out;
    EXPECT_NE(run.out.find(device), std::string::npos) << run.out;
}

TEST(Cli, AProfileNameTooLongForTheSystemReadsAsAMissingProfile) {
    test::TempFolder home;
    test::runCli(home.path(), {"config"});
    std::string data = plusCrFile();
    // A 300-character name is longer than common file systems allow for a single name. It replaces
    // record 1's field 39, where the profile name is kept.
    const std::string longName = std::string(300, 'p') + ".txt";
    data.replace(data.find("R1.39"), 5, longName);
    const auto file = home / "Lobetrack Files" / "Engine";
    test::writeAll(file, data);
    const test::CliRun run =
        test::runCli(home.path(), {"listing", "--record", "1", "--file", file.string()});
    EXPECT_EQ(run.status, 2);
    // The too-long name has to give the same message and status 2 as a profile that is simply not
    // there, not an error from the system.
    EXPECT_EQ(run.err, "lobetracker-cli: record 1's profile file \"" + longName +
                           "\" is not a file in \"Cam Profiles\"\n");
}

TEST(Cli, BadCommandLinesCannotRun) {
    test::TempFolder home;
    const std::vector<std::vector<std::string>> cases = {
        {}, {"no-such-command"}, {"--port", "17=/dev/x", "config"}, {"--home"}};
    for (const auto& arguments : cases) {
        const test::CliRun run = test::runCli(home.path(), arguments);
        EXPECT_EQ(run.status, 2) << (arguments.empty() ? "" : arguments[0]);
        // Every refusal, usage text included, has to stay off standard output.
        EXPECT_EQ(run.out, "") << "usage goes to standard error";
    }
}

} // namespace
} // namespace lt

namespace lt {
namespace {

TEST(Cli, RecordsPrintsTheGridOfTheChosenDisplay) {
    test::TempFolder home;
    // The test data file holds five records. The grid adds a captions row before them and an empty
    // row after them.
    const std::string data = std::string(LOBETRACKER_TEST_DATA) + "/five_records.qmi";
    const struct {
        const char* display;
        const char* firstCaptions;
        bool showsTime;
    } cases[] = {
        {"0", "Record               Lobe Sep  Int CL", false},
        {"1", "Record             Time     Date     Lobe Se", true},
    };
    for (const auto& c : cases) {
        const test::CliRun run =
            test::runCli(home.path(), {"records", "--display", c.display, "--file", data});
        ASSERT_EQ(run.status, 0) << c.display;
        const auto lines = splitLines(run.out);
        ASSERT_EQ(lines.size(), 7u) << "captions, five records and the empty last row";
        EXPECT_TRUE(lines[0].starts_with(c.firstCaptions)) << lines[0];
        EXPECT_EQ(lines[0].find("Time") != std::string::npos, c.showsTime) << c.display;
        EXPECT_TRUE(lines[1].starts_with("1 ")) << lines[1];
        // The last row must be all blanks; a row with no characters would pass as well.
        EXPECT_EQ(lines[6].find_first_not_of(' '), std::string::npos)
            << "the empty row is blanks only";
    }
    // Display 6 is refused, and the export test accepts 0 to 5.
    EXPECT_EQ(test::runCli(home.path(), {"records", "--display", "6", "--file", data}).status, 2);
}

} // namespace
} // namespace lt
