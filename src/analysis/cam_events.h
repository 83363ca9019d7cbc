// FindCamEvents: from raw logger data alone, finds TDC and the degree scale
// from two pressure peaks and reports centerlines, durations, opening and
// closing points and lifts of both lobes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/raw_cam_data.h"

namespace lt {

// The fixed template of the event finder.
inline constexpr double kEventInchesPerCount = 1.5 / 4096;
inline constexpr double kEventRockerRatio = 1.6;
inline constexpr double kEventExhaustLash = 0.022;
inline constexpr double kEventIntakeLash = 0.020;
inline constexpr double kEventRatedCamLift = 0.050;

// Unwraps the encoder column and may invert lift channels in place; returns
// the report, each line ended by CR LF.
std::string FindCamEvents(RawCamData& data);

// Its first steps: the encoder counts made continuous across the 12-bit
// wrap, and the counts of up to three pressure peaks (firing TDCs).
void unwrapEncoder(RawCamData& data);
std::vector<std::int32_t> findTdcCounts(const RawCamData& data);

} // namespace lt
