/*
 * Checks the fixed-width and CSV exports of a grid that was filled and then adjusted by
 * AdjustGrid1. Each test builds a GridBench through filledBench and reads gridExportLines,
 * exportWidthAdjustment or gridExportCsv from that same grid. The expected widths therefore depend
 * on what the fill and the display choice left behind: choices 0, 1 and 2 give adjustments of +1,
 * -1 and 0.
 */
#include <gtest/gtest.h>

#include "grid_fixtures.h"
#include "records/adjust_grid.h"
#include "records/grid_export_table.h"

namespace lt {
namespace {

// Adds one record carrying the given comment, fills the grid from the bench's records, then
// applies the display choice.
void filledBench(test::GridBench& bench, int displayChoice, std::string comment) {
    bench.records.addAtEnd(test::recordWith({{1, "10:00:00"}, {3, "106"}, {4, "114"}}),
                           std::move(comment));
    bench.fill();
    std::int16_t choice = 0;
    AdjustGrid1(bench.grid, displayChoice, choice, 10195, bench.events);
}

TEST(GridExportTable, BasicIsOneWiderPerColumn) {
    test::GridBench bench;
    filledBench(bench, 0, "Cam one");
    const auto lines = gridExportLines(bench.grid);
    ASSERT_EQ(lines.size(), 3u) << "captions, the record and the empty last row";
    EXPECT_EQ(exportWidthAdjustment(bench.grid), 1);
    // Record 21 characters, lobe separation 10: 9 columns in all.
    EXPECT_EQ(lines[1].substr(0, 21), std::string("1 Cam one") + std::string(12, ' '));
    // The lobe separation cell starts at offset 21 and is 10 wide; 110.00 is (106 + 114) / 2 from
    // the record's fields, as 108.00 in the CSV test is (104 + 112) / 2.
    EXPECT_EQ(lines[1].substr(21, 10), "110.00    ");
    EXPECT_EQ(lines[0].substr(0, 31), "Record               Lobe Sep  ");
    // The empty last row is still exported, as blanks across the full line width.
    EXPECT_EQ(lines[2], std::string(lines[2].size(), ' '));
    EXPECT_EQ(lines[0].size(), 21u + 8 * 10u);
}

TEST(GridExportTable, TimeBasicKeepsTheWidths) {
    test::GridBench bench;
    filledBench(bench, 2, "");
    EXPECT_EQ(exportWidthAdjustment(bench.grid), 0);
    const auto lines = gridExportLines(bench.grid);
    // With choice 2 the record column stays 20 wide, so the row number alone is padded to 20
    // before the time.
    EXPECT_EQ(lines[1].substr(0, 30), "1" + std::string(19, ' ') + "10:00:00  ");
}

TEST(GridExportTable, AllDataCutsLongCellsWithABlankToSpare) {
    test::GridBench bench;
    filledBench(bench, 1, "");
    // The cell is 22 characters, longer than the narrowed column; the expected text keeps 18 of
    // them and then a blank.
    bench.grid.setCell(1, 0, "1 A name of twenty chr");
    EXPECT_EQ(exportWidthAdjustment(bench.grid), -1);
    const auto lines = gridExportLines(bench.grid);
    // The record column is 19 wide: a longer cell is cut to 18.
    EXPECT_EQ(lines[1].substr(0, 19), "1 A name of twenty ");
}

TEST(GridExportTable, CsvKeepsWholeCellsQuotedWhereNeededAndNoEmptyRow) {
    test::GridBench bench;
    filledBench(bench, 0, "Cam, \"big\" one");
    // The second record is added after the first fill, so the grid is filled and adjusted again
    // before exporting.
    bench.records.addAtEnd(test::recordWith({{3, "104"}, {4, "112"}}), "Cam, \"big\" one");
    bench.fill();
    std::int16_t choice = 0;
    AdjustGrid1(bench.grid, 0, choice, 10195, bench.events);
    const std::string csv = gridExportCsv(bench.grid);
    ASSERT_TRUE(csv.starts_with("Record,Lobe Sep,")) << csv;
    // The captions, then both records; the empty last row gives no line.
    std::vector<std::string> rows;
    // Splits only at CRLF, so text after the last CRLF would not show up here; the ends_with check
    // below covers it.
    for (std::size_t at = 0, end; (end = csv.find("\r\n", at)) != std::string::npos; at = end + 2)
        rows.push_back(csv.substr(at, end - at));
    ASSERT_EQ(rows.size(), 3u) << csv;
    // The comma and the quotes put the whole cell in quotes, with each inner quote doubled.
    EXPECT_TRUE(rows[1].starts_with("\"1 Cam, \"\"big\"\" one\",110.00,")) << rows[1];
    EXPECT_TRUE(rows[2].starts_with("\"2 Cam, \"\"big\"\" one\",108.00,")) << rows[2];
    EXPECT_TRUE(csv.ends_with("\r\n"));
}

} // namespace
} // namespace lt
