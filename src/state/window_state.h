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
    // 1 from "New" to the next open or save: the table is the new data file,
    // while "SavedCamData.qmi" may still hold the records from before.
    std::int16_t UnsavedNewFile = 0;
    std::int16_t StopRequested = 1;
    std::int16_t ReadTimeoutCycles = 0;
    std::int16_t NumTraces = 2;
    // 1: comma-separated live readings are shown in degrees C, else in F.
    std::int16_t TempUnitsC = 0;
    std::int16_t CompRatiosStale = 0;
    std::string ModeProductName = "Lobetracker";
    std::string LoggerModelName = "Logvane Micro - Lobetracker";
    std::string DataFileName;
    std::string caption;
    std::string KestrovaInstructions;

    // Vertical lift range of the profile graph, and the graph engine's copy of it.
    double GraphScaleMin = -0.1;
    double GraphScaleMax = 1.0;
    double GaugeMin = -0.1;
    double GaugeMax = 1.0;
    double GaugeScale = 1.0 / 1.1;
};

} // namespace lt
