// AdjustGrid1: column widths of the records grid for a display choice; the
// columns the choice does not show shrink to 5 twips.
#pragma once

#include <cstdint>

#include "core/host.h"
#include "records/grid_model.h"

namespace lt {

inline constexpr int kRecordColumnWidth = 1600;
inline constexpr int kHiddenColumnWidth = 5;
inline constexpr int kMaxStandardColumnWidth = 1500;

// The width every factor applies to, for a grid this wide with n visible data columns.
int standardColumnWidth(int gridWidthTwips, int visibleDataColumns);

// listIndex is the entry selected in the "Display" list (-1 for none); it
// becomes GridDisplayChoice.
void AdjustGrid1(GridModel& grid, int listIndex, std::int16_t& GridDisplayChoice,
                 int gridWidthTwips, EventPump& events);

} // namespace lt
