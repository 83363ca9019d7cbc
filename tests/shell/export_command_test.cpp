// "Export Data To Notepad" run as the window's button and menu item run it.
#include <gtest/gtest.h>

#include "program_fixture.h"
#include "records/export_text.h"
#include "support/recording_launcher.h"

namespace lt {
namespace {

// The bench has a data file "Engine" with three records and is started and shown. Its launcher
// records each command it is given instead of running it. exportFile is the path every export in
// these tests is expected to write.
struct ExportBench : test::ProgramBench {
    test::RecordingLauncher viewer;
    std::filesystem::path exportFile = home / "Export.txt";

    ExportBench() {
        writeDataFile("Engine", 3);
        startAndShow();
        program.attachLauncher(viewer);
    }
};

TEST(ExportCommand, WritesTheGridAndOpensItInTheViewer) {
    ExportBench bench;
    ASSERT_TRUE(bench.program.layout[Control::ExportButton].enabled);
    ASSERT_TRUE(bench.program.runCommand("mnuFileExport"));

    const std::string text = test::readAll(bench.exportFile);
    // The whole file must equal gridExportText for the current grid. The checks below pin its
    // form: a "File:" header, a rule of 72 dashes, CRLF line ends, and the line for record 3.
    EXPECT_EQ(text, gridExportText("Engine", bench.program.grid));
    EXPECT_TRUE(text.starts_with("File: Engine\r\n" + std::string(72, '-') + "\r\nRecord "));
    EXPECT_NE(text.find("\r\n3 Cam 3 "), std::string::npos);
    EXPECT_EQ(bench.dialogs.texts().back(),
              "When you are finished viewing the Export.txt document, click on the [X] box in the "
              "upper right corner to return to this program.");
    // Exactly one viewer start is expected: the xdg-open command with the export's full path.
    ASSERT_EQ(bench.viewer.started.size(), 1u);
    EXPECT_EQ(bench.viewer.started[0], "xdg-open " + bench.exportFile.string());
}

TEST(ExportCommand, TheListingExportIsForOneExportOnly) {
    ExportBench bench;
    bench.program.engine.listing.setLines({"1.58      0.000     0.000", "6.06      0.012"});
    bench.program.graph.state.GraphedProfileFile = "CP0000002.txt";

    // The listing export writes the profile name, a rule of 31 dashes, a heading and each listing
    // line as it stands, including the short one. A later menu export writes the grid again, not
    // the listing.
    bench.program.dataListingExport();
    EXPECT_EQ(test::readAll(bench.exportFile), "Profile File: CP0000002.txt\r\n" +
                                                   std::string(31, '-') +
                                                   "\r\nDeg       ELft      ILft \r\n"
                                                   "1.58      0.000     0.000\r\n"
                                                   "6.06      0.012\r\n");
    bench.program.runCommand("mnuFileExport");
    EXPECT_TRUE(test::readAll(bench.exportFile).starts_with("File: Engine\r\n"));
}

TEST(ExportCommand, AFileThatCannotBeWrittenIsReportedAndNotShown) {
    ExportBench bench;
    // A directory where Export.txt belongs makes the write fail. The failure must be reported with
    // the path, nothing is opened, and the directory is left as it was.
    std::filesystem::create_directory(bench.exportFile);
    bench.program.runCommand("mnuFileExport");
    ASSERT_FALSE(bench.dialogs.texts().empty());
    EXPECT_TRUE(bench.dialogs.texts().back().starts_with("The export could not be written:\r" +
                                                         bench.exportFile.string()));
    EXPECT_TRUE(bench.viewer.started.empty());
    EXPECT_TRUE(std::filesystem::is_directory(bench.exportFile));
}

} // namespace
} // namespace lt
