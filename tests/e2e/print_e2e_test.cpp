// lobetracker-cli print: the main window built without a display, graphed,
// and printed into a PDF, read back.
#include <gtest/gtest.h>

#include "app/cli/cli_runner.h"
#include "printed_pdf.h"
#include "support/temp_folder.h"

namespace lt::test {
namespace {

struct CliPrint {
    TempFolder home;
    std::string example() const { return (home.path() / "Lobetrack Files/Example").string(); }
    CliRun run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "print");
        arguments.insert(arguments.end(), {"--file", example()});
        return runCli(home.path(), arguments);
    }
};

TEST(CliPrint, PrintsTheGraphedMainWindowOnOneLandscapePage) {
    CliPrint f;
    const std::string configBefore = runCli(f.home.path(), {"config"}).out;
    const std::string pdf = (f.home.path() / "window.pdf").string();
    const CliRun run = f.run({"--record", "1", "--crate", "602", "--pdf", pdf});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out, pdf + "\n");
    EXPECT_EQ(run.err, "");

    const auto pages = readPrintedPdf(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_GT(pages[0].width, pages[0].height);
    ASSERT_EQ(pages[0].pictures.size(), 1u);
    const PrintedPicture& window = pages[0].pictures[0];
    // The whole window at its default size, wider than tall, across the
    // page's width from the top-left corner of the printable area.
    EXPECT_GT(window.pixelWidth, 800);
    EXPECT_GT(window.pixelWidth, window.pixelHeight);
    EXPECT_LT(window.left, 40);
    EXPECT_LT(window.top, 40);
    EXPECT_NEAR(window.left + window.width, pages[0].width - window.left, 0.5);
    // The crate baseline and the data file were for this print only.
    EXPECT_EQ(runCli(f.home.path(), {"config"}).out, configBefore);
}

struct Refusal {
    const char* what;
    std::vector<std::string> arguments;
    int status;
    const char* says; // in standard output or error
};

TEST(CliPrint, RefusesWhatItCannotPrintAsGraphDoes) {
    CliPrint f;
    const std::string pdf = (f.home.path() / "window.pdf").string();
    const Refusal refusals[] = {
        {"no output", {"--record", "1"}, 2, "--pdf OUT is required"},
        {"no record", {"--pdf", pdf}, 2, "--record N is required"},
        {"no such record", {"--record", "99", "--pdf", pdf}, 2, "no record 99 in Example (it has "},
        {"no such crate", {"--record", "1", "--crate", "603", "--pdf", pdf}, 2, "603"},
        {"no profile",
         {"--record", "4", "--pdf", pdf},
         1,
         "You must select (click on) a row where there is a Profile File"},
        {"no such folder",
         {"--record", "1", "--pdf", (f.home.path() / "gone/window.pdf").string()},
         1,
         "No such file or directory"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        const CliRun run = f.run(r.arguments);
        EXPECT_EQ(run.status, r.status) << run.out << run.err;
        EXPECT_NE((run.out + run.err).find(r.says), std::string::npos) << run.out << run.err;
        EXPECT_FALSE(std::filesystem::exists(pdf));
    }
}

} // namespace
} // namespace lt::test
