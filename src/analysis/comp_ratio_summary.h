// From the clearance volumes of each cycle to the compression ratio, its
// tolerance and the leakage, and the diagnostic report of Advanced Mode.
#pragma once

#include <string>

#include "analysis/find_volume.h"

namespace lt {

// A volume counts when it was solved and lies above 0 and below 15 cubic inches.
bool countsAsVolume(float Vc, bool solved);

// Fills summary and fields from the cycles 0 to 3.
void summarizeCompRatio(FindVolumeResult& result);

// The text of the Advanced Mode message box; lines end with CR.
std::string compRatioReport(const FindVolumeResult& result);

} // namespace lt
