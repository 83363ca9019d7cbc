// The compression ratio of one reading, found apart from putting it in place
// (fields 40 to 42, the grid's cells, the peak-pressure readout, the Advanced
// Mode report), and UpdateCompRatios, which recomputes every record and saves
// the data file.
#pragma once

#include "analysis/analysis_context.h"
#include "analysis/find_volume.h"
#include "analysis/profile_conversion.h"

namespace lt {

FindVolumeInput findVolumeInput(const CamProfileReading& reading, const Settings& settings);

// Changes nothing: the finding for record `row` (0 for none).
CompRatioFinding findCompRatio(const CamProfileReading& reading, const Settings& settings, int row);

// Without a result (the calculation off) the readout is emptied; with
// FoundError 1 nothing changes.
void applyCompRatio(AnalysisContext& context, const CompRatioFinding& finding);

void UpdateCompRatios(AnalysisContext& context);

} // namespace lt
