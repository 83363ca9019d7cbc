// The start and the exit when a folder stands where a file of the program is
// expected: each says what failed and goes on.
#include <gtest/gtest.h>

#include "program_fixture.h"

namespace lt {
namespace {

namespace fs = std::filesystem;

TEST(StartFiles, FoldersInPlaceOfTheConfigurationAndTheDataFileAreReported) {
    test::ProgramBench bench;
    fs::create_directory(bench.home / "AFConfig.qmi");
    fs::create_directory(bench.dataFile("SavedCamData.qmi"));
    bench.program.start({});
    bench.program.resized(bench.program.layout.window.width, bench.program.layout.window.height);
    bench.activate();

    const auto texts = bench.dialogs.texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "ReadWriteConfigEr: Is a directory  full path:" +
                            (bench.home / "AFConfig.qmi").string());
    EXPECT_TRUE(texts[1].starts_with("ReadSavedCamDataEr: Is a directory  full path:" +
                                     bench.dataFile("SavedCamData.qmi").string()))
        << texts[1];
    EXPECT_EQ(bench.program.records.NumCamRecords(), 0);

    bench.program.exitSequence();
    EXPECT_TRUE(fs::is_directory(bench.home / "AFConfig.qmi"));
    EXPECT_TRUE(fs::is_directory(bench.dataFile("SavedCamData.qmi")));
}

} // namespace
} // namespace lt
