/*
 * Checks recordsTableText, which renders the records grid as fixed-width text, one line per grid
 * row, for display choices 0 and 1. Each test writes a data file and a configuration and reads
 * them into the settings. It then points DataFilePath at the last data file without starting the
 * program.
 */
#include <gtest/gtest.h>

#include "program_fixture.h"
#include "shell/records_table_text.h"

namespace lt {
namespace {

// Pads text with spaces to exactly width characters, or cuts it to that width.
std::string padded(const std::string& text, std::size_t width) {
    std::string out = text;
    out.resize(width, ' ');
    return out;
}

TEST(RecordsTableText, BasicOnADefaultWindow) {
    test::ProgramBench bench;
    bench.writeDataFile("Engine", 5);
    bench.writeConfig();
    ReadWriteConfig(ConfigDirection::Read, bench.program.settings, bench.home / "AFConfig.qmi");
    bench.program.settings.DataFilePath = bench.program.settings.LastDataFilePath;

    const auto lines = recordsTableText(bench.program, 0);
    ASSERT_EQ(lines.size(), 7u) << "captions, five records, the empty last row";
    // The first column is 21 characters wide and the next ones 10, so the first two captions fill
    // 31 characters.
    EXPECT_EQ(lines[0].substr(0, 31), padded("Record", 21) + padded("Lobe Sep", 10));
    EXPECT_EQ(lines[5].substr(0, 41),
              padded("5 Cam 5", 21) + padded("107.50", 10) + padded("105", 10));
    // The empty last row is all spaces: 21 + 8 × 10 = 101, so the basic table has nine columns.
    EXPECT_EQ(lines[6], std::string(21 + 8 * 10, ' '));
    EXPECT_EQ(bench.program.layout[Control::RecordsGrid].rect.width, 10195);
}

TEST(RecordsTableText, AllDataLeavesOutTheCompressionColumns) {
    test::ProgramBench bench;
    bench.stored.FindCompRatio = 1;
    bench.writeDataFile("Engine", 2);
    bench.writeConfig();
    ReadWriteConfig(ConfigDirection::Read, bench.program.settings, bench.home / "AFConfig.qmi");
    bench.program.settings.DataFilePath = bench.program.settings.LastDataFilePath;

    const auto lines = recordsTableText(bench.program, 1);
    ASSERT_EQ(lines.size(), 4u);
    // 25 columns, each one narrower than its width: 240 - 25 characters.
    for (const std::string& line : lines)
        EXPECT_EQ(line.size(), 215u);
    // A caption longer than its column is cut to the width minus one, which leaves a single
    // trailing space.
    EXPECT_EQ(lines[0].substr(205), "Profile F ") << "cut to one less than its width";
    EXPECT_EQ(lines[1].substr(205), padded("CP0000001", 10));
}

} // namespace
} // namespace lt
