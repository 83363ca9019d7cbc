/*
 * These tests cover CommentEditing, which ties the comment boxes to the grid and the records.
 * Typing in the record box stores the text as the comment of the grid's current row and collapses
 * the selection to that row. Typing in the data-file box sets DataFileComments. Both set
 * DataChanged. Leaving the record box calls the refill callback so the grid shows the new name,
 * and edits made while FillingGrid is set are ignored.
 */
#include <gtest/gtest.h>

#include "grid_fixtures.h"

namespace lt {
namespace {

// fills counts calls to the refill callback. The constructor adds three commented records and
// fills once, then zeroes fills so each test counts only its own refills.
struct CommentBench : test::GridBench {
    std::int16_t DataChanged = 0;
    int fills = 0;
    CommentEditing editing{boxes, grid, records, DataChanged, [this] {
                               ++fills;
                               fill();
                           }};
    CommentBench() {
        for (int i = 1; i <= 3; ++i)
            records.addAtEnd(CamRecord{}, "comment " + std::to_string(i));
        fill();
        fills = 0;
    }
};

// A selection of rows 2 to 3 is collapsed to row 2 and only record 2's comment changes.
TEST(CommentBoxes, TypingStoresTheTextForTheFirstSelectedRowOnly) {
    CommentBench bench;
    bench.grid.currentRow = 2;
    bench.grid.selEndRow = 3;
    bench.editing.recordCommentChanged("Exhaust side\r\nchecked twice");
    EXPECT_EQ(bench.records.comment(2), "Exhaust side\r\nchecked twice");
    EXPECT_EQ(bench.records.comment(3), "comment 3");
    EXPECT_EQ(bench.grid.selEndRow, 2);
    EXPECT_EQ(bench.DataChanged, 1);
}

TEST(CommentBoxes, ShowingARecordsCommentIsNoEdit) {
    CommentBench bench;
    bench.editing.showRecordComment(3);
    EXPECT_EQ(bench.boxes.recordText, "comment 3");
    EXPECT_EQ(bench.DataChanged, 0);
    EXPECT_EQ(bench.grid.FillingGrid, 0);
    // While FillingGrid is 1, a text change comes from the fill itself, so no record changes and
    // DataChanged stays 0.
    bench.grid.FillingGrid = 1;
    bench.editing.recordCommentChanged("typed while filling");
    EXPECT_EQ(bench.records.comment(1), "comment 1");
    EXPECT_EQ(bench.DataChanged, 0);
}

TEST(CommentBoxes, LosingTheFocusRebuildsTheGridWithTheNewName) {
    CommentBench bench;
    bench.editing.recordCommentChanged("Renamed\r\ncomment 1");
    bench.editing.recordCommentLostFocus();
    EXPECT_EQ(bench.fills, 1);
    EXPECT_EQ(bench.grid.cell(1, 0), "1 Renamed");
    EXPECT_EQ(bench.boxes.recordText, "") << "a rebuild empties the record comment box";

    bench.grid.FillingGrid = 1;
    // A lost focus during a fill does not refill again.
    bench.editing.recordCommentLostFocus();
    EXPECT_EQ(bench.fills, 1);
}

TEST(CommentBoxes, TheDataFileCommentMarksTheDataChanged) {
    CommentBench bench;
    bench.editing.fileCommentChanged("Engine 350 SBC");
    EXPECT_EQ(bench.records.DataFileComments, "Engine 350 SBC");
    EXPECT_EQ(bench.DataChanged, 1);
}

// With no records the fill leaves one empty row, so the typed text stays only in the box. The
// empty refill callback is never needed here.
TEST(CommentBoxes, TypingWithoutRecordsChangesNoRecord) {
    test::GridBench base;
    std::int16_t DataChanged = 0;
    base.fill();
    CommentEditing editing{base.boxes, base.grid, base.records, DataChanged, {}};
    editing.recordCommentChanged("nobody's comment");
    EXPECT_EQ(base.records.NumCamRecords(), 0);
    EXPECT_EQ(base.boxes.recordText, "nobody's comment");
}

} // namespace
} // namespace lt
