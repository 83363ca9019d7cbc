/*
 * These tests cover gridExportText, which writes the grid as it is shown for a display choice as
 * fixed-width text: a "File:" line, 72 dashes, the captions, one line per grid row, with cells cut
 * to their column width. gridShownAs builds one recognizable record and lets AdjustGrid1 set the
 * columns for the chosen display. listingExportText writes a profile listing under its own header.
 */
#include <gtest/gtest.h>

#include "records/adjust_grid.h"
#include "records/export_text.h"
#include "records/grid_columns.h"
#include "support/virtual_time.h"

namespace lt {
namespace {

// One record whose cells show where each column starts and where long texts are cut.
GridModel gridShownAs(int displayChoice) {
    // Three rows: captions, the record, and an empty third row that exports as a blank line as
    // wide as the captions.
    GridModel grid;
    grid.setSize(3, kGridColumnsWithoutCompRatio);
    for (int col = 0; col < grid.cols(); ++col) {
        grid.setCell(0, col, std::string(gridCaption(col)));
        // Cells named "r03", "r12" and so on show in the expected text which columns each choice
        // keeps.
        grid.setCell(1, col, col < 10 ? "r0" + std::to_string(col) : "r" + std::to_string(col));
    }
    grid.setCell(1, 0, "1 Intake test long name");
    grid.setCell(1, 1, "10:00:00");
    grid.setCell(1, 2, "12/13/26");
    grid.setCell(1, 23, "Hydraulic roller long");
    grid.setCell(1, 24, "CP0000012.txt");
    std::int16_t choice = 0;
    test::CountingEventPump events;
    AdjustGrid1(grid, displayChoice, choice, 10195, events);
    return grid;
}

// ExportedTable pairs a display choice with its expected caption line and record line.
struct ExportedTable {
    int displayChoice;
    const char* captions;
    const char* record;
};

// Basic has 9 columns (one wider each), All Data 25 (one narrower each); the
// others keep the widths.
const ExportedTable kTables[] = {
    {0,
     "Record               Lobe Sep  Int CL    Exh CL    Int Lift  Exh Lift  Rated "
     "Lif Int Dur   Exh Dur   ",
     "1 Intake test long n r03       r04       r05       r06       r07       "
     "r08       r09       r12       "},
    {1,
     "Record             Time     Date     Lobe Se Int CL  Exh CL  Int Lif Exh Lif "
     "Rated L Int Dur Int Ope Int Clo Exh Dur Exh Op Exh Cl Rotary Int RA Int La Exh "
     "RA Exh La Lift Cal Lift Cal Dead Template        Profile F ",
     "1 Intake test long 10:00:00 12/13/26 r03     r04     r05     r06     r07     "
     "r08     r09     r10     r11     r12     r13    r14    r15    r16    r17    "
     "r18    r19    r20      r21      r22  Hydraulic rolle CP0000012 "},
    {2,
     "Record              Time      Date      Lobe Sep Int CL   Exh CL   Int Lift Exh "
     "Lift Rated Li Int Dur  Exh Dur  ",
     "1 Intake test long  10:00:00  12/13/26  r03      r04      r05      r06      "
     "r07      r08      r09      r12      "},
    {3,
     "Record              Time      Date      Lobe Sep Int CL   Exh CL   Int Lift Exh "
     "Lift Rated Li Int Dur  Exh Dur  Template         ",
     "1 Intake test long  10:00:00  12/13/26  r03      r04      r05      r06      "
     "r07      r08      r09      r12      Hydraulic roller "},
    {4,
     "Record              Lobe Sep Int CL   Exh CL   Int Lift Exh Lift Rated Li Int "
     "Dur  Int Open Int Clos Exh Dur  Exh Ope Exh Clo ",
     "1 Intake test long  r03      r04      r05      r06      r07      r08      "
     "r09      r10      r11      r12      r13     r14     "},
    {5,
     "Record              Lobe Sep Int CL   Exh CL   Int Lift Exh Lift Rated Li Int "
     "Dur  Exh Dur  Profile Fi ",
     "1 Intake test long  r03      r04      r05      r06      r07      r08      "
     "r09      r12      CP0000012. "},
};

// Each choice exports the title, the dashes, the captions, the record, and a blank line of
// captions.size() spaces for the empty third row.
TEST(ExportText, GridTableForEveryDisplayChoice) {
    for (const ExportedTable& table : kTables) {
        SCOPED_TRACE(table.displayChoice);
        const std::string captions = table.captions;
        const std::string expected = "File: Engine 7\r\n" + std::string(72, '-') + "\r\n" +
                                     captions + "\r\n" + table.record + "\r\n" +
                                     std::string(captions.size(), ' ') + "\r\n";
        EXPECT_EQ(gridExportText("Engine 7", gridShownAs(table.displayChoice)), expected);
    }
}

// Choice 0's captions are 21 characters for Record plus 8 columns of 10, which is 101. So the one
// empty row exports as 101 spaces.
TEST(ExportText, EmptyGridGivesTitlesCaptionsAndOneBlankRow) {
    GridModel grid = gridShownAs(0);
    grid.setSize(2, kGridColumnsWithoutCompRatio);
    for (int col = 0; col < grid.cols(); ++col)
        grid.setCell(1, col, "");
    const std::string text = gridExportText("Untitled", grid);
    EXPECT_EQ(text, "File: Untitled\r\n" + std::string(72, '-') + "\r\n" +
                        std::string(kTables[0].captions) + "\r\n" + std::string(101, ' ') + "\r\n");
}

// The listing lines are kept as given, the short third one included, under the fixed Deg, ELft and
// ILft header.
TEST(ExportText, ProfileListingKeepsItsLines) {
    const std::vector<std::string> lines = {"1.58      0.000     0.000",
                                            "6.06      0.012     0.001", "-3.50     0.400"};
    EXPECT_EQ(listingExportText("CP0000005.txt", lines), "Profile File: CP0000005.txt\r\n"
                                                         "-------------------------------\r\n"
                                                         "Deg       ELft      ILft \r\n"
                                                         "1.58      0.000     0.000\r\n"
                                                         "6.06      0.012     0.001\r\n"
                                                         "-3.50     0.400\r\n");
}

} // namespace
} // namespace lt
