// The lift range of the profile graph's vertical scale for each "Graph Scale"
// item, and the gauge values the engine normalises with.
#pragma once

#include <cstdint>

namespace lt {

struct GaugeRange {
    double GraphScaleMin = -0.1;
    double GraphScaleMax = 1.0;
};

inline GaugeRange gaugeRangeForScaleIndex(std::int16_t GraphScaleIndex) {
    if (GraphScaleIndex == 1)
        return {-0.05, 0.5};
    if (GraphScaleIndex == 2)
        return {-0.05, 0.4};
    return {-0.1, 1.0};
}

} // namespace lt
