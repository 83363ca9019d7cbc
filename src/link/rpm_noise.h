// Single-line spikes in the RPM column of recorded blowby data, replaced by
// the mean of the readings around them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lt {

// Edits `lines` (the listing's lines but its selected last one) in place;
// when one changed, edited is 1 and TotalInstr holds the lines, each with CR LF.
void CheckBlowbyRPMForNoise(std::vector<std::string>& lines, std::string& TotalInstr,
                            std::int16_t& edited);

// The RPM of a listing line: what follows its first two blank-separated columns.
double rpmValueOf(const std::string& line);

} // namespace lt
