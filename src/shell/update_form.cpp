/*
 * Turns the settings into the profile graph's vertical lift range and the gauge copy of it, and
 * shows or hides the menu items that only Advanced Mode offers. UpdateForm runs the scale step,
 * then the extra-trace step, and then copies the range into the gauge fields, so the gauge values
 * always follow the scale just chosen.
 */
#include "shell/update_form.h"

namespace lt {

namespace {

void graphScale(const Settings& s, WindowState& window, MenuModel& menu) {
    // Items from index 3 up are hidden on every call, while items 0 to 2 keep whatever visibility
    // they already had.
    for (int i = 3; i < kGraphScaleItemCount; ++i)
        menu.setVisible(graphScaleItemName(i), false);
    if (s.GraphScaleIndex == 1) {
        window.GraphScaleMin = -0.05;
        window.GraphScaleMax = 0.5;
    } else if (s.GraphScaleIndex == 2) {
        window.GraphScaleMin = -0.05;
        window.GraphScaleMax = 0.4;
    } else {
        window.GraphScaleMin = -0.1;
        window.GraphScaleMax = 1.0;
    }
}

void extraTrace(Settings& s, const WindowState& window, MenuModel& menu) {
    const bool advanced = window.AdvancedMode == 1;
    // Outside Advanced Mode the extra-trace setting is reset to 0, so a stored choice does not
    // carry over into the normal mode.
    if (!advanced)
        s.GraphExtraData = 0;
    for (const char* name : {"mnuCylinderPressure", "mnuNoExtraData", "mnuShowRPM"})
        menu.setVisible(name, advanced);
}

} // namespace

void UpdateForm(Settings& settings, WindowState& window, MenuModel& menu) {
    graphScale(settings, window, menu);
    extraTrace(settings, window, menu);
    window.GaugeMax = window.GraphScaleMax;
    window.GaugeMin = window.GraphScaleMin;
    // Example: the full range of -0.1 to 1.0 gives 1 / 1.1, about 0.909. The three ranges above
    // never have equal ends, so the division cannot be by zero.
    window.GaugeScale = 1.0 / (window.GaugeMax - window.GaugeMin);
    // Laying out the gauge faces again belongs to the graph engine; they stay
    // hidden in the cam-profile mode.
}

} // namespace lt
