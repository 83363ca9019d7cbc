/*
 * Sets the records grid's column widths for a display choice. Column 0 gets a fixed width. Each
 * data column the choice shows gets a shared standard width scaled by its own factor, and each
 * hidden column gets 5 twips.
 */
#include "records/adjust_grid.h"

#include <algorithm>

#include "core/rounding.h"
#include "records/grid_columns.h"

namespace lt {

int standardColumnWidth(int gridWidthTwips, int visibleDataColumns) {
    // Worked example: a 10000-twip grid with 6 visible columns gives (10000 - 600 - 1600) / 6 =
    // 1300. With 3 visible columns, 2600 is capped to 1500.
    const double w = roundHalfEven(static_cast<double>(gridWidthTwips - 600 - kRecordColumnWidth) /
                                   visibleDataColumns);
    return static_cast<int>(std::min(w, static_cast<double>(kMaxStandardColumnWidth)));
}

void AdjustGrid1(GridModel& grid, int listIndex, std::int16_t& GridDisplayChoice,
                 int gridWidthTwips, EventPump& events) {
    GridDisplayChoice = static_cast<std::int16_t>(listIndex);
    int visible = 0;
    for (int col = 1; col < grid.cols(); ++col)
        if (!gridColumnHidden(GridDisplayChoice, col))
            ++visible;
    // With no data column to share the width there is nothing to lay out.
    if (visible > 0) {
        const int w = standardColumnWidth(gridWidthTwips, visible);
        grid.setColWidth(0, kRecordColumnWidth);
        for (int col = 1; col < grid.cols(); ++col)
            grid.setColWidth(col, gridColumnHidden(GridDisplayChoice, col)
                                      ? kHiddenColumnWidth
                                      : static_cast<int>(roundHalfEven(w * gridWidthFactor(col))));
    }
    // Events are pumped even when no column was laid out.
    events.processEvents();
}

} // namespace lt
