// SmoothCamGraphs: repairs encoder glitches, a long step followed by a short
// one (or the reverse), by laying the counts around it out evenly again.
#pragma once

#include "analysis/profile_sample_table.h"

namespace lt {

// One pass over f3 of samples 0..N, in place. The profile reader runs it twice.
void SmoothCamGraphs(ProfileSampleTable& LobetrackCycleData, int LobetrackCycleDataCount);

} // namespace lt
