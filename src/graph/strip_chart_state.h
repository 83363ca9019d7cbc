// The graph engine's program-wide drawing state, under the names the rest of
// the program uses for it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/canvas.h"

namespace lt {

inline constexpr int kMaxTraces = 7;

struct StripChartState {
    std::int16_t StripChartActive = 0;
    std::int16_t DoingStripChart = 2;
    std::int16_t CurrentPanel = 0;
    std::int16_t PanelsWrapped = 0;
    std::int16_t NewPanelPending = 0;
    float RecordedPanelOffset = 0;
    float ClockAtStart = 0;
    float ClockAtPanelStart = 0;
    std::int16_t ClockMode = 2;
    float CurrentX = 0;
    std::array<float, kMaxTraces> LastX{};
    std::array<float, kMaxTraces> LastY{};
    std::array<float, kMaxTraces> CurY{};
    std::array<std::string, kMaxTraces> TraceValueTexts;
    std::array<float, kMaxTraces> GaugeReadingArray{};
    std::int16_t BaselinePass = 0;
    float MousX = 0;
    float MousY = 0;
    float CursorValue = 0;

    // Vertical scale of the curves, set from the graph scale setting.
    double GaugeMax = 1.0;
    double GaugeMin = -0.1;
    double GaugeScale = 1.0 / 1.1;

    std::array<Rgb, 3> traceColours{colour::LightRed, colour::LightBlue, colour::LightGreen};

    // What every gauge-face layout does: the per-trace drawing state starts over.
    void resetTraces() {
        LastX = {};
        LastY = {};
        CurY = {};
    }
};

} // namespace lt
