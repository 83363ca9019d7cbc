/*
 * These tests cover FillGrid, which rebuilds GridModel from RecordTable. It writes a caption row
 * and one row per record, or a single empty row when there are none. It computes lobe separation
 * and durations, shows "~" for numbers above 1000 or below -200, and adds three compression
 * columns only when the bench enables them. It resets the selection to row 1, empties the record
 * comment box while FillingGrid is set, and calls recomputeCompRatios when ratios are stale,
 * skipping ratios that UnfoundCompRatios remembers for unchanged inputs. A failing step gives one
 * "FillGridEr:" message and the fill carries on.
 */
#include <gtest/gtest.h>

#include <functional>

#include "grid_fixtures.h"
#include "records/grid_columns.h"
#include "records/unfound_comp_ratios.h"

namespace lt {
namespace {

using test::GridBench;
using test::recordWith;

// The refill clears the stale cell and sizes the grid to 2 rows by 25 columns.
TEST(FillGrid, EmptyTableGivesCaptionsAndOneEmptyRow) {
    GridBench bench;
    bench.grid.setCell(5, 3, "stale");
    bench.fill();
    EXPECT_EQ(bench.grid.rows(), 2);
    EXPECT_EQ(bench.grid.cols(), 25);
    EXPECT_EQ(bench.grid.cell(0, 0), "Record");
    EXPECT_EQ(bench.grid.cell(0, 24), "Profile File");
    EXPECT_EQ(bench.grid.cell(0, 25), "");
    for (int col = 0; col < 25; ++col)
        EXPECT_EQ(bench.grid.cell(1, col), "") << col;
    EXPECT_EQ(bench.grid.captionRowHeight, 450);
    EXPECT_TRUE(bench.dialogs.messages.empty());
}

TEST(FillGrid, ComputedColumnsAndOutOfRangeRule) {
    struct Case {
        const char* what;
        CamRecord record;
        int col;
        std::string expected;
    };
    // Lobe separation is (106+114)/2 = 110.00. Intake duration is 30+62+180 = 272.00 and exhaust
    // duration is 70.5+30.25+180 = 280.75, so missing fields give 0.00 and 180.00. Separation uses
    // the raw 1001 even though its own column shows "~": (1001+110)/2 = 555.50. "1500 cam" shows
    // "~" because its leading number is over 1000.
    const Case cases[] = {
        {"lobe separation", recordWith({{3, "106"}, {4, "114"}}), 3, "110.00"},
        {"intake duration", recordWith({{11, "30"}, {15, "62"}}), 9, "272.00"},
        {"exhaust duration", recordWith({{19, "70.5"}, {23, "30.25"}}), 12, "280.75"},
        {"centerline above 1000", recordWith({{3, "1001"}, {4, "110"}}), 4, "~"},
        {"lobe separation of it", recordWith({{3, "1001"}, {4, "110"}}), 3, "555.50"},
        {"1000 itself stays", recordWith({{5, "1000"}}), 6, "1000"},
        {"below -200", recordWith({{19, "-200.5"}}), 13, "~"},
        {"text starting with a number", recordWith({{0, "1500 cam"}}), 23, "~"},
        {"metric lift", recordWith({{5, "12.700 mm"}}), 6, "12.700 mm"},
        {"missing fields", CamRecord{}, 3, "0.00"},
        {"missing fields duration", CamRecord{}, 9, "180.00"},
        {"profile file", recordWith({{39, "CP0000012.txt"}}), 24, "CP0000012.txt"},
        {"template", recordWith({{0, "SBC 1.5"}}), 23, "SBC 1.5"},
        {"time", recordWith({{1, "10:11:12 *"}}), 1, "10:11:12 *"},
    };
    for (const Case& c : cases) {
        GridBench bench;
        bench.records.addAtEnd(c.record);
        bench.fill();
        EXPECT_EQ(bench.grid.cell(1, c.col), c.expected) << c.what;
    }
}

// Columns 25 to 27 exist only for a bench built with true. Leakage 5000 is over 1000, so it shows
// "~".
TEST(FillGrid, CompressionColumnsOnlyWithFindCompRatio) {
    const CamRecord record = recordWith({{40, "9.8"}, {41, "0.3"}, {42, "5000"}});
    GridBench off;
    off.records.addAtEnd(record);
    off.fill();
    EXPECT_EQ(off.grid.cols(), 25);
    EXPECT_EQ(off.grid.cell(1, 25), "");

    GridBench on(true);
    on.records.addAtEnd(record);
    on.fill();
    EXPECT_EQ(on.grid.cell(0, 25), "Comp. Ratio");
    EXPECT_EQ(on.grid.cell(0, 26), "+/-");
    EXPECT_EQ(on.grid.cell(0, 27), "Leakage");
    EXPECT_EQ(on.grid.cell(1, 25), "9.8");
    EXPECT_EQ(on.grid.cell(1, 27), "~") << "the rule covers the compression columns too";
}

TEST(FillGrid, RecordCellCarriesTheNameFromTheComment) {
    GridBench bench;
    bench.records.addAtEnd(CamRecord{}, "Intake test\r\nsecond line");
    bench.records.addAtEnd(CamRecord{});
    bench.records.addAtEnd(CamRecord{}, "Big block roller cam #2\r\nmore");
    bench.fill();
    EXPECT_EQ(bench.grid.cell(1, 0), "1 Intake test");
    // A record without a comment shows only its number. CurrentRecordName holds the name part of
    // the last row filled, here row 3.
    EXPECT_EQ(bench.grid.cell(2, 0), "2");
    // 20 characters "Big block roller cam", cut at the last blank and then
    // until "3 " and the name measure below 1500 twips (under 15 characters).
    EXPECT_EQ(bench.grid.cell(3, 0), "3 Big block ro");
    EXPECT_EQ(bench.grid.CurrentRecordName, "Big block ro");
}

// The fill moves the selection from rows 4 to 5 back to row 1.
TEST(FillGrid, SelectsRowOneAndEmptiesTheRecordCommentBox) {
    GridBench bench;
    for (int i = 0; i < 5; ++i)
        bench.records.addAtEnd(CamRecord{}, "c" + std::to_string(i));
    bench.grid.currentRow = 4;
    bench.grid.selEndRow = 5;
    bench.boxes.recordText = "old text";
    bool fillingDuringEvents = false;
    bench.events.onEvents = [&] { fillingDuringEvents = bench.grid.FillingGrid == 1; };
    bench.fill();
    EXPECT_EQ(bench.grid.currentRow, 1);
    EXPECT_EQ(bench.grid.selEndRow, 1);
    EXPECT_EQ(bench.boxes.recordText, "");
    EXPECT_TRUE(fillingDuringEvents) << "the box is emptied while FillingGrid is set";
    EXPECT_EQ(bench.grid.FillingGrid, 0);
}

// Records whose profile lacks "CP" are skipped. Record 3's missing ratio triggers one recompute,
// and the fill leaves CompRatiosStale at 0.
TEST(FillGrid, StaleCompressionRatiosAreRecomputedOnce) {
    GridBench bench(true);
    bench.records.addAtEnd(recordWith({{39, "old.txt"}})); // no "CP": skipped
    bench.records.addAtEnd(recordWith({{39, "CP0000001.txt"}, {40, "9.5"}}));
    bench.records.addAtEnd(recordWith({{39, "CP0000002.txt"}})); // ratio missing
    int recomputed = 0;
    FillGridContext context = bench.context();
    context.recomputeCompRatios = [&] { ++recomputed; };
    FillGrid(context);
    EXPECT_EQ(recomputed, 1);
    EXPECT_EQ(bench.CompRatiosStale, 0);

    // Here the only "CP" record already has its ratio and a blank profile is skipped, so nothing
    // is stale.
    GridBench complete(true);
    complete.records.addAtEnd(recordWith({{39, "CP0000001.txt"}, {40, "9.5"}}));
    complete.records.addAtEnd(recordWith({{39, "  "}}));
    complete.fill();
    EXPECT_EQ(complete.CompRatiosStale, 0);
}

// A profile without a pressure trace yields no ratio: once looked for in
// this run, it no longer marks the ratios stale, until something the ratio
// depends on changes.
TEST(FillGrid, ARatioNotFoundThisRunStaysUnstaleUntilItsInputsChange) {
    const struct {
        const char* what;
        std::function<void(GridBench&)> change;
        int recomputes;
    } cases[] = {
        {"nothing changed", [](GridBench&) {}, 0},
        {"a ratio setting", [](GridBench& b) { b.settings.CRSettings[12] = "1.8"; }, 1},
        {"the sensor range", [](GridBench& b) { b.settings.CRSettings[2] = "250"; }, 1},
        {"the record's profile",
         [](GridBench& b) { b.records.record(2).fields[field::ProfileFile] = "CP0000007.txt"; }, 1},
        {"a new record without a ratio",
         [](GridBench& b) {
             const std::vector<CamRecord> added{recordWith({{39, "CP0000009.txt"}})};
             b.records.insertAtTop(added);
         },
         1},
        {"a new record with its ratio",
         [](GridBench& b) {
             const std::vector<CamRecord> added{recordWith({{39, "CP0000009.txt"}, {40, "8"}})};
             b.records.insertAtTop(added);
         },
         0},
        {"the comment (the record's name)", [](GridBench& b) { b.records.comment(2) = "Renamed"; },
         0},
    };
    // Record 2 is remembered as unfound before the first fill, so that fill does not recompute.
    // After a change to its inputs, the first of the next two fills recomputes and remembers it
    // again, so the second fill does not.
    for (const auto& c : cases) {
        GridBench bench(true);
        bench.records.addAtEnd(recordWith({{39, "CP0000001.txt"}, {40, "9.5"}}));
        bench.records.addAtEnd(recordWith({{39, "CP0000002.txt"}, {27, "0.0878906"}}));
        UnfoundCompRatios unfound;
        unfound.remember(bench.records.record(2), bench.settings);
        int recomputes = 0;
        const auto fill = [&] {
            FillGridContext context = bench.context();
            // As the recompute does: it notes the ratios it cannot find.
            context.recomputeCompRatios = [&] {
                ++recomputes;
                for (int r = 1; r <= bench.records.NumCamRecords(); ++r)
                    if (bench.records.record(r).fields[field::CompRatio].empty())
                        unfound.remember(bench.records.record(r), bench.settings);
            };
            context.unfound = &unfound;
            FillGrid(context);
        };
        fill();
        EXPECT_EQ(recomputes, 0) << c.what;
        c.change(bench);
        fill();
        fill();
        EXPECT_EQ(recomputes, c.recomputes) << c.what;
        EXPECT_EQ(bench.CompRatiosStale, 0) << c.what;
    }

    // The menu's "Find Compression Ratio" marks them stale itself.
    GridBench bench(true);
    bench.records.addAtEnd(recordWith({{39, "CP0000002.txt"}}));
    UnfoundCompRatios unfound;
    unfound.remember(bench.records.record(1), bench.settings);
    // An explicit stale mark forces a recompute even though the record is remembered as unfound.
    bench.CompRatiosStale = 1;
    int recomputes = 0;
    FillGridContext context = bench.context();
    context.recomputeCompRatios = [&] { ++recomputes; };
    context.unfound = &unfound;
    FillGrid(context);
    EXPECT_EQ(recomputes, 1);
}

// Only the first thrown failure is shown. The second one is swallowed, and the lobe separation
// column is still filled.
TEST(FillGrid, AFailingStepIsReportedOnceAndTheRestStillFills) {
    GridBench bench(true);
    bench.records.addAtEnd(recordWith({{3, "106"}, {4, "114"}, {39, "CP0000001.txt"}}));
    FillGridContext context = bench.context();
    bench.settings.BaselineProfileFile = "CP0000001.txt";
    context.markBaseline = [] { throw std::runtime_error("Subscript out of range"); };
    context.recomputeCompRatios = [] { throw std::runtime_error("second failure"); };
    FillGrid(context);
    ASSERT_EQ(bench.dialogs.texts().size(), 1u);
    EXPECT_EQ(bench.dialogs.texts()[0], "FillGridEr:  Subscript out of range");
    EXPECT_EQ(bench.grid.cell(1, 3), "110.00");
}

} // namespace
} // namespace lt
