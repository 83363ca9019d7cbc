// A record's name: the first line of its comment, at most 20 characters, cut
// back to fit the record column beside the record number.
#pragma once

#include <string>
#include <string_view>

#include "core/host.h"

namespace lt {

inline constexpr int kRecordNameMaxLength = 20;
// The record column is 1600 twips wide; number, blank and name must stay below this.
inline constexpr int kRecordNameFitTwips = 1500;

// recordCellText is what the record cell holds while the name is searched:
// the record number alone.
std::string FindCamNameFromComments(const std::string& comment, std::string_view recordCellText,
                                    const TextMeasure& measure);

} // namespace lt
