// UpdateForm: the one place that turns settings into menu check marks and the
// graph's scale values.
#pragma once

#include "shell/menu_model.h"
#include "state/settings.h"
#include "state/window_state.h"

namespace lt {

void UpdateForm(Settings& settings, WindowState& window, MenuModel& menu);

} // namespace lt
