// The advance or retard (-50 to 50 crank degrees) that brings the current
// profile closest to the baseline: the average lift difference per shift, the
// smallest wins.
#pragma once

#include <string>

#include "analysis/profile_graph_state.h"

namespace lt {

struct MatchResult {
    int shift = 0;         // positive: retard
    double error = 100000; // average lift difference, inches
};

inline constexpr int kMatchShiftLimit = 50;

// Searches the baseline from its start for every point.
MatchResult closestMatchLiteral(const ProfilePointTable& points);
// The same answer, bit for bit, with a binary search over the running maximum
// of the baseline's degrees.
MatchResult closestMatch(const ProfilePointTable& points);

// "Retard" for a positive shift, "Advance" otherwise.
std::string matchWord(int shift);
// "VERY MUCH", "Very" or "" by how far apart the profiles are.
std::string matchWording(double error);

} // namespace lt
