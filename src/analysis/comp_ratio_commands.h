// The "Compression Ratio" menu commands and "Pressure Sensor Range".
#pragma once

#include <functional>

#include "analysis/analysis_context.h"

namespace lt {

// What the commands ask of the main window after a setting changed.
struct MainWindowRefresh {
    std::function<void()> UpdateForm; // menu check marks
    std::function<void()> SwitchToTC; // the cam-profile set-up, which refills the grid
    std::function<void()> relayOut;   // the resize handler's layout
};

// "Find Compression Ratio": the grid's refill then recomputes every ratio.
void mnuCRFind(Settings& settings, WindowState& window, const MainWindowRefresh& refresh);
// "Don't Find Compression Ratio".
void mnuCRDontFind(Settings& settings, const MainWindowRefresh& refresh);

// "Settings for Calculating Compression Ratio" is usable when the calculation
// is off (it then says it is not released) or when the calculator window exists.
bool compRatioSettingsEnabled(const Settings& settings, const WindowState& window,
                              bool calculatorAvailable);
void mnuCRSettings(const Settings& settings, const WindowState& window, Dialogs& dialogs,
                   const std::function<void()>& openCalculatorPage);

// "Pressure Sensor Range": asks until the answer lies from 50 to 300 or is empty.
void mnuPressureSensorRange(Settings& settings, Dialogs& dialogs);

} // namespace lt
