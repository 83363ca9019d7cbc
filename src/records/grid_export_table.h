// The records grid as a fixed-width text table: the visible columns of 0 to
// 24, each cut and padded to its character width, one line per grid row.
#pragma once

#include <string>
#include <vector>

#include "records/grid_model.h"

namespace lt {

// Character width of a grid column in the table, before the adjustment.
int exportColumnWidth(int col);
// +1 for at most 9 visible columns, 0 for 10 to 20, -1 above 20.
int exportWidthAdjustment(const GridModel& grid);

std::vector<std::string> gridExportLines(const GridModel& grid);
// The same columns as CSV: each cell without its surrounding blanks, and
// no row for the grid's empty rows.
std::string gridExportCsv(const GridModel& grid);

} // namespace lt
