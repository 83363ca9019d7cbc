// Splits a reading or listing line into the values of its traces.
#pragma once

#include <string>

#include "graph/strip_chart_state.h"

namespace lt {

// Drops the line's first field (its time or degree) and reads NumTraces values
// from the rest into GaugeReadingArray and TraceValueTexts ("#####.000").
// Comma-separated readings are degrees C, shown in F unless tempUnitsC.
void BreakoutTempData(std::string Kxx, int NumTraces, StripChartState& state,
                      bool tempUnitsC = true);

} // namespace lt
