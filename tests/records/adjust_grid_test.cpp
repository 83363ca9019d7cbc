/*
 * Checks that AdjustGrid1 sizes the grid's columns, hides the columns a display choice leaves out,
 * writes the choice it applied back through its third argument and pumps events once. The helpers
 * build lists of the expected visible columns, and the tests compare them with the widths the grid
 * holds afterwards.
 */
#include <gtest/gtest.h>

#include "grid_fixtures.h"
#include "records/adjust_grid.h"
#include "records/grid_columns.h"

namespace lt {
namespace {

// A column counts as shown only when its width is above kHiddenColumnWidth. The loop at the end of
// the display-choice test expects every hidden column to be exactly 5 wide.
std::vector<int> visibleColumns(const GridModel& grid) {
    std::vector<int> out;
    for (int col = 0; col < grid.cols(); ++col)
        if (grid.colWidth(col) > kHiddenColumnWidth)
            out.push_back(col);
    return out;
}

// Inclusive at both ends, so range(3, 9) yields seven columns. If first is greater than last, the
// list is empty.
std::vector<int> range(int first, int last) {
    std::vector<int> out;
    for (int c = first; c <= last; ++c)
        out.push_back(c);
    return out;
}

// Concatenates the parts in the order given and keeps duplicates, so the expected lists must
// already be sorted.
std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Every width is a multiple of the rounded standard width 659: for example 0.8 × 659 = 527.2 gives
// 527, and 1.5 × 659 = 988.5 rounds half to even, giving 988.
TEST(AdjustGrid1, TheTwentyThousandTwipExample) {
    test::GridBench bench(true);
    std::int16_t choice = 0;
    AdjustGrid1(bench.grid, 1, choice, 20000, bench.events);
    EXPECT_EQ(choice, 1);
    EXPECT_EQ(bench.grid.colWidth(0), 1600);
    EXPECT_EQ(bench.grid.colWidth(3), 659);  // 17800 / 27 rounded
    EXPECT_EQ(bench.grid.colWidth(24), 988); // 988.5 to the even neighbour
    EXPECT_EQ(bench.grid.colWidth(8), 527);  // 527.2
    EXPECT_EQ(bench.grid.colWidth(25), 593); // 593.1
    EXPECT_EQ(bench.grid.colWidth(26), 461); // 461.3
    EXPECT_EQ(bench.events.count, 1);
}

// The standard width is (total − 2200) / count, rounded and capped at 1500. For example, 17800 / 5
// = 3560 is capped to 1500, and 15 / 3 = 5.
TEST(AdjustGrid1, StandardWidthIsCappedAt1500) {
    EXPECT_EQ(standardColumnWidth(20000, 5), 1500);
    EXPECT_EQ(standardColumnWidth(10195, 8), 999); // 7995 / 8 = 999.375
    EXPECT_EQ(standardColumnWidth(2200 + 5 * 3, 3), 5);
}

// A compRatio bench adds columns 25 to 27. Choices -1 and 9 fall outside the list and show every
// column the bench has.
TEST(AdjustGrid1, EachDisplayChoiceShowsItsColumns) {
    struct Case {
        int choice;
        bool compRatio;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {0, false, join({{0}, range(3, 9), {12}})},
        {1, false, range(0, 24)},
        {2, false, join({range(0, 9), {12}})},
        {3, false, join({range(0, 9), {12, 23}})},
        {4, false, join({{0}, range(3, 14)})},
        {5, false, join({{0}, range(3, 9), {12, 24}})},
        {4, true, join({{0}, range(3, 14), range(25, 27)})},
        {0, true, join({{0}, range(3, 9), {12}, range(25, 27)})},
        {-1, false, range(0, 24)},
        {9, true, range(0, 27)},
    };
    for (const Case& c : cases) {
        test::GridBench bench(c.compRatio);
        std::int16_t choice = 0;
        AdjustGrid1(bench.grid, c.choice, choice, 10195, bench.events);
        EXPECT_EQ(visibleColumns(bench.grid), c.shown) << "choice " << c.choice;
        // Starts at column 1 because column 0 is visible in every case.
        for (int col = 1; col < bench.grid.cols(); ++col) {
            if (gridColumnHidden(c.choice, col)) {
                EXPECT_EQ(bench.grid.colWidth(col), 5) << col;
            }
        }
    }
}

// The choice passed in, 3, is overwritten with the applied choice, 0.
TEST(AdjustGrid1, BasicOnADefaultWindow) {
    test::GridBench bench;
    std::int16_t choice = 3;
    AdjustGrid1(bench.grid, 0, choice, 10195, bench.events);
    EXPECT_EQ(choice, 0);
    // 8 data columns share (10195 - 2200): 999.4 -> 999; Rated Lift gets 0.8 of it.
    EXPECT_EQ(bench.grid.colWidth(3), 999);
    // 999 × 0.8 = 799.2, which rounds down to 799.
    EXPECT_EQ(bench.grid.colWidth(8), 799);
}

} // namespace
} // namespace lt
