/*
 * A right press only shows the help text and leaves the Ctrl state and position of the previous
 * press in place.
 */
#include "records/grid_mouse.h"

namespace lt {

void gridMousePress(GridModel& grid, MouseButton button, bool ctrlAlone, int xTwips,
                    Dialogs& dialogs) {
    if (button == MouseButton::Right) {
        dialogs.show(kGridRightButtonMessage);
        return;
    }
    grid.GridCtrlDown = ctrlAlone;
    grid.GridMouseX = xTwips;
}

} // namespace lt
