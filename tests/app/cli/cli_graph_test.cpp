/*
 * Runs the graph, events, match and export commands of lobetracker-cli in a fresh home through
 * CliGraph, which points each run at the Example data file under Lobetrack Files. The tests expect
 * that file to be there after the first start, with a record 1 whose profile is CP0000006.txt and
 * a record 4 with no profile. Several checks compare a file a command writes with what another
 * command prints, so those commands must keep the same layout. Status 2 marks a run that was
 * refused and 1 a run that reached the record but could not finish.
 */
#include <gtest/gtest.h>

#include "cli_runner.h"
#include "core/text_lines.h"
#include "support/temp_folder.h"

namespace lt::test {
namespace {

struct CliGraph {
    TempFolder home;
    // The Example file is only reached through this path, so every run of the fixture reads the
    // same records.
    std::string example() const { return (home.path() / "Lobetrack Files/Example").string(); }
    // The arguments are taken by value so that --file can be appended after the command's own
    // options without changing the caller's list.
    CliRun run(std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), {"--file", example()});
        return runCli(home.path(), arguments);
    }
};

TEST(CliGraph, WritesThePictureOfTheGraph) {
    CliGraph f;
    const std::string png = (f.home.path() / "graph.png").string();
    const CliRun run =
        f.run({"graph", "--record", "1", "--crate", "602", "--cursor", "400", "--png", png});
    // The only output is the picture's path, so a script can read the written file's name from
    // standard output.
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, png + "\n");
    const std::string bytes = readAll(png);
    ASSERT_GT(bytes.size(), 2000u);
    // A PNG file begins with one byte followed by the letters PNG, so bytes 1 to 3 show the
    // format, and the size check shows that a real picture was drawn.
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
}

// Scripts run from cron or ssh have no session folder: Qt's warning about it
// must not reach them.
TEST(CliGraph, PrintsNothingUnaskedWithoutASessionFolder) {
    // This calls runProgram directly because runCli cannot change the child's environment. A
    // nullopt value makes setUpChild unset XDG_RUNTIME_DIR.
    CliGraph f;
    const std::string png = (f.home.path() / "graph.png").string();
    const CliRun run = runProgram(LOBETRACKER_CLI,
                                  {"--home", f.home.path().string(), "graph", "--record", "1",
                                   "--file", f.example(), "--png", png},
                                  {{"XDG_RUNTIME_DIR", std::nullopt}});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, png + "\n");
    // An empty standard error is the point of the test: any warning printed here would reach the
    // script.
    EXPECT_EQ(run.err, "");
}

TEST(CliGraph, RefusesWhatItCannotGraph) {
    CliGraph f;
    const std::string png = (f.home.path() / "graph.png").string();
    // Without --png there is nothing to write, so the command is refused before any graph is made.
    EXPECT_EQ(f.run({"graph", "--record", "1"}).status, 2);
    EXPECT_EQ(f.run({"graph", "--record", "99", "--png", png}).status, 2);
    EXPECT_EQ(f.run({"graph", "--record", "1", "--crate", "603", "--png", png}).status, 2);
    // Record 4 has no profile file, which is a failure of the work (status 1) rather than of the
    // command line. The window's own message goes to standard output.
    const CliRun noProfile = f.run({"graph", "--record", "4", "--png", png});
    EXPECT_EQ(noProfile.status, 1);
    EXPECT_NE(noProfile.out.find("You must select (click on) a row where there is a Profile File"),
              std::string::npos);
}

TEST(CliGraph, EventsWritesTheReportAndPrintsIt) {
    CliGraph f;
    const CliRun run =
        f.run({"events", "--record", "1", "--crate", "602", "--shift", "4", "--differences"});
    ASSERT_EQ(run.status, 0) << run.out;
    const auto lines = splitLines(run.out);
    ASSERT_GT(lines.size(), 50u);
    EXPECT_EQ(lines[0], "Cam File: Example");
    EXPECT_NE(run.out.find("\n  4.0 deg retard, Baseline: 0 adv\n"), std::string::npos);
    EXPECT_NE(run.out.find("\nBaseline File: GM 602\n"), std::string::npos);
    EXPECT_NE(run.out.find("\nDifferences:  Baseline: 1 GM 602 crate cam   -   Cam Record: "),
              std::string::npos);
    // The report written to CamEvents.txt must hold the same lines as the printed text, compared
    // line by line so that line ends do not matter.
    EXPECT_EQ(splitLines(readAll(f.home / "CamEvents.txt")), lines);
}

TEST(CliGraph, MatchNeedsABaselineAndPrintsTheBestShift) {
    CliGraph f;
    // Without --crate there is no baseline to match against, so the run is refused with status 2.
    EXPECT_EQ(f.run({"match", "--record", "1"}).status, 2);
    const CliRun run = f.run({"match", "--record", "1", "--crate", "602"});
    ASSERT_EQ(run.status, 0) << run.out;
    const auto lines = splitLines(run.out);
    ASSERT_GE(lines.size(), 3u);
    // A match prints three lines in a fixed order: the shift, then Advance or Retard, then the
    // average difference.
    EXPECT_TRUE(lines[0].starts_with("shift ")) << run.out;
    EXPECT_TRUE(lines[1].starts_with("Advance ") || lines[1].starts_with("Retard ")) << run.out;
    EXPECT_TRUE(lines[2].starts_with("average difference ")) << run.out;
}

TEST(CliGraph, ExportWritesTheGridOrTheListingAsTheWindowDoes) {
    CliGraph f;
    const std::string exportFile = (f.home.path() / "Export.txt").string();
    // Each display from 0 to 5 is exported and then compared with what records prints for that
    // same display.
    for (const char* display : {"0", "1", "2", "3", "4", "5"}) {
        SCOPED_TRACE(display);
        const CliRun run = f.run({"export", "--display", display});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, exportFile + "\n");
        std::string table;
        for (const std::string& line : splitLines(f.run({"records", "--display", display}).out))
            table += line + "\r\n";
        // The file holds a File: Example heading, a rule of 72 dashes, and then the printed grid
        // with each line ended by CRLF.
        EXPECT_EQ(readAll(exportFile), "File: Example\r\n" + std::string(72, '-') + "\r\n" + table);
    }

    const CliRun run = f.run({"export", "--listing", "--record", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, exportFile + "\n");
    const std::string listing = f.run({"listing", "--record", "1"}).out;
    ASSERT_GT(listing.size(), 1000u);
    // The listing export is the printed listing after a three-line heading. The listing's standard
    // output must therefore already carry the file's line ends byte for byte.
    EXPECT_EQ(readAll(exportFile), "Profile File: CP0000006.txt\r\n" + std::string(31, '-') +
                                       "\r\nDeg       ELft      ILft \r\n" + listing);
}

TEST(CliGraph, ExportRefusesWhatTheWindowWouldNotExport) {
    CliGraph f;
    const struct {
        std::vector<std::string> arguments;
        const char* said;
    } refusals[] = {
        {{"export", "--listing"}, "--record N is required"},
        {{"export", "--record", "1"}, "--record N goes with --listing"},
        {{"export", "--listing", "--record", "1", "--display", "2"}, "does not go with --listing"},
        {{"export", "--listing", "--record", "9"}, "no record 9"},
        {{"export", "--listing", "--record", "4"},
         "You must select (click on) a row where there is a Profile File"},
    };
    // Each refusal is checked for status 2 and for its message, which may be on either stream.
    for (const auto& refusal : refusals) {
        const CliRun run = f.run(refusal.arguments);
        EXPECT_EQ(run.status, 2) << refusal.said;
        EXPECT_NE((run.out + run.err).find(refusal.said), std::string::npos) << run.out << run.err;
    }
    // No refusal may leave an Export.txt behind, so every check has to come before the file is
    // opened.
    EXPECT_FALSE(std::filesystem::exists(f.home / "Export.txt"));
}

} // namespace
} // namespace lt::test
