// Reads the lines of a cam profile file into the sample table: the TDC line,
// the sample lines and the lowest reading of each lift channel.
#pragma once

#include <string_view>

#include "analysis/profile_sample_table.h"

namespace lt {

struct ProfileFileContent {
    ProfileSampleTable LobetrackCycleData;
    double tdcCount = 0;
    bool tdcLineSeen = false; // the calibration values are loaded only then
    int minA = 32000;         // lowest reading of channel A (f0)
    int minB = 32000;         // lowest reading of channel B (f1)
};

ProfileFileContent readProfileText(std::string_view text);

} // namespace lt
