// The main window's program-wide state that is not a stored setting.
#pragma once

#include <cstdint>
#include <string>

namespace lt {

struct WindowState {
    std::int16_t CamMode = 0;
    std::int16_t LaunchedByKestrova = 0;
    std::int16_t ReturnToKestrova = 0;
    std::int16_t AdvancedMode = 0;
    std::int16_t ModeSetupCount = 0;
    std::int16_t CancelExit = 0;
    std::int16_t DataChanged = 0;
    std::int16_t StopRequested = 1;
    std::int16_t ReadTimeoutCycles = 0;
    std::int16_t NumTraces = 2;
    std::string ModeProductName = "Lobetracker";
    std::string LoggerModelName = "Logvane Micro - Lobetracker";
    std::string DataFileName;
    std::string caption;
};

} // namespace lt
