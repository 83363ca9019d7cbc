// FindVolume as the program runs it for one record (fields 40 to 42, the
// grid's cells, the peak-pressure readout, the Advanced Mode report), and
// UpdateCompRatios, which recomputes every record and saves the data file.
#pragma once

#include "analysis/analysis_context.h"
#include "analysis/find_volume.h"
#include "analysis/profile_conversion.h"

namespace lt {

FindVolumeInput findVolumeInput(const CamProfileReading& reading, const Settings& settings);

// Nothing changes when FoundError comes back 1.
FindVolumeResult FindVolume(AnalysisContext& context, int CurrentCamRow,
                            const CamProfileReading& reading);

void UpdateCompRatios(AnalysisContext& context);

} // namespace lt
