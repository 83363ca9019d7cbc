/*
 * Checks that RecordTable keeps its records and comments in order while it grows past 1000 and
 * then takes 300 at the top. Records are numbered from 1, so the first record added ends up at
 * 301.
 */
#include <gtest/gtest.h>

#include "records/record_table.h"

namespace lt {
namespace {

TEST(RecordTable, GrowsWithoutLosingRecords) {
    RecordTable table;
    for (int i = 0; i < 1000; ++i) {
        CamRecord r;
        r.fields[0] = std::to_string(i);
        table.addAtEnd(r, "c" + std::to_string(i));
    }
    std::vector<CamRecord> more(300);
    table.insertAtTop(more);
    ASSERT_EQ(table.NumCamRecords(), 1300);
    EXPECT_EQ(table.record(301).fields[0], "0");
    EXPECT_EQ(table.comment(1300), "c999");
    table.remove(1);
    EXPECT_EQ(table.NumCamRecords(), 1299);
}

} // namespace
} // namespace lt
