#include "records/unfound_comp_ratios.h"

namespace lt {

std::vector<std::string> UnfoundCompRatios::key(const CamRecord& record, const Settings& settings) {
    // Everything the calculation reads: the record's fields before the results,
    // the profile file named there and the ratio settings.
    std::vector<std::string> key(record.fields.begin(), record.fields.begin() + field::CompRatio);
    key.insert(key.end(), settings.CRSettings.begin(), settings.CRSettings.end());
    return key;
}

void UnfoundCompRatios::remember(const CamRecord& record, const Settings& settings) {
    tried_.insert(key(record, settings));
}

bool UnfoundCompRatios::contains(const CamRecord& record, const Settings& settings) const {
    return tried_.contains(key(record, settings));
}

} // namespace lt
