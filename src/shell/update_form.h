// UpdateForm: the settings into the graph's scale values and the menu items
// each mode shows; the check marks come from the command table.
#pragma once

#include "shell/menu_model.h"
#include "state/settings.h"
#include "state/window_state.h"

namespace lt {

void UpdateForm(Settings& settings, WindowState& window, MenuModel& menu);

} // namespace lt
