/*
 * Wraps ReadCamProfileFile into a ProfileReader that applies each reading's compression ratio to
 * the captured context and returns only its listing.
 */
#include "analysis/profile_graph_reader.h"

#include "analysis/cam_profile_reader.h"
#include "analysis/comp_ratio_update.h"

namespace lt {

ProfileReader profileReaderFor(AnalysisContext& context) {
    return [&context](int row, const std::string& fileName, std::int16_t DoBaseline) {
        CamProfileReading reading = ReadCamProfileFile(context, row, fileName, DoBaseline);
        applyCompRatio(context, reading.compRatio);
        return std::move(reading.listing);
    };
}

} // namespace lt
