/*
 * Menu handlers that change the compression-ratio settings and then ask the main window to refresh
 * through the callbacks of MainWindowRefresh. The calculation counts as on when AdvancedMode is 1
 * or FindCompRatio is 1.
 */
#include "analysis/comp_ratio_commands.h"

#include "core/lenient_parse.h"
#include "core/number_text.h"
#include "core/rounding.h"

namespace lt {

namespace {

// An empty callback is skipped, so a caller may leave any refresh step unset.
void run(const std::function<void()>& step) {
    if (step)
        step();
}

bool calculationOn(const Settings& settings, const WindowState& window) {
    return window.AdvancedMode == 1 || settings.FindCompRatio == 1;
}

} // namespace

void mnuCRFind(Settings& settings, WindowState& window, const MainWindowRefresh& refresh) {
    settings.FindCompRatio = 1;
    run(refresh.UpdateForm);
    // Set before SwitchToTC runs, so the set-up it triggers already sees the ratios as stale;
    // turning the calculation off leaves this flag alone.
    window.CompRatiosStale = 1;
    run(refresh.SwitchToTC);
    run(refresh.relayOut);
}

void mnuCRDontFind(Settings& settings, const MainWindowRefresh& refresh) {
    settings.FindCompRatio = 0;
    run(refresh.UpdateForm);
    run(refresh.SwitchToTC);
    run(refresh.relayOut);
}

bool compRatioSettingsEnabled(const Settings& settings, const WindowState& window,
                              bool calculatorAvailable) {
    return !calculationOn(settings, window) || calculatorAvailable;
}

void mnuCRSettings(const Settings& settings, const WindowState& window, Dialogs& dialogs,
                   const std::function<void()>& openCalculatorPage) {
    if (!calculationOn(settings, window)) {
        dialogs.show("This feature has not yet been released or activated.");
        return;
    }
    run(openCalculatorPage);
}

void mnuPressureSensorRange(Settings& settings, Dialogs& dialogs) {
    InputBox box;
    box.prompt =
        "Enter the Maximum Pressure Range for the pressure sensor (50-300).  If you enter 250, "
        "the program will assume it is an 'Absolute Pressure Sensor'.";
    box.title = "Max Pressure Sensor Range";
    for (;;) {
        // Each retry offers the stored setting again, not the rejected answer.
        box.defaultText = settings.PressureSensorRange;
        const std::optional<std::string> answer = dialogs.input(box);
        // Cancel or an empty answer leaves the setting unchanged.
        if (!answer || answer->empty())
            return;
        // An answer that does not fit 16 bits counts the same as one outside 50..300.
        const std::optional<std::int16_t> range = toInt16(parseNumber(*answer));
        if (range && *range >= 50 && *range <= 300) {
            // The setting is stored as text. Only 250 also gets the absolute-sensor note.
            settings.PressureSensorRange = trimmedNumberText(*range);
            if (*range == 250)
                dialogs.show(
                    "Program assumes you are using a 250 psi Absolute pressure sensor, measuring "
                    "'psia'.");
            return;
        }
        dialogs.show("The value must be between 50 and 300.  Try again.");
    }
}

} // namespace lt
