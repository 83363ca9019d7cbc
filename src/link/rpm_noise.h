// Single-line spikes in the RPM column of recorded blowby data, replaced by
// the mean of the readings around them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lt {

// Edits the first `count` listing lines in place (the listing passes those
// before its selected line); when one changed, edited is 1 and TotalInstr
// holds those lines, each with CR LF.
void CheckBlowbyRPMForNoise(std::vector<std::string>& lines, std::size_t count,
                            std::string& TotalInstr, std::int16_t& edited);

// The RPM of a listing line: what follows its first two blank-separated columns.
double rpmValueOf(const std::string& line);

} // namespace lt
