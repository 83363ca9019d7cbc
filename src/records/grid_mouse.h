// Mouse presses on the records grid: the right button only explains itself;
// any other press notes the Ctrl state and position for the record commands.
#pragma once

#include "core/host.h"
#include "records/grid_model.h"

namespace lt {

enum class MouseButton { Left, Right, Middle };

inline constexpr const char* kGridRightButtonMessage =
    "There are no commands which activate with the right mouse button click.\r\r"
    "However, you can assign a baseline graph record, or choose to change the time or date by "
    "holding the 'Ctrl' key while clicking on one of the first 3 columns on the left.";

// ctrlAlone: Ctrl was held and no other modifier; xTwips from the grid's left edge.
void gridMousePress(GridModel& grid, MouseButton button, bool ctrlAlone, int xTwips,
                    Dialogs& dialogs);

} // namespace lt
