// Turns a profile file into cam lift against crank degree the way the
// profile reader does (samples, channel check, conversion with the record's
// calibrations), so the synthesizer can be checked against its truth.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/record_report.h"

namespace lt::sim::test {

struct ProfileSample {
    std::string f[4];
};

struct ParsedProfile {
    std::vector<ProfileSample> samples; // by index
    int lastIndex = -1;
    double tdcCount = 0;
    long minA = 32000, minB = 32000;
};

ParsedProfile parseProfile(const std::string& text);
// The encoder count of a sample as the reader keeps it (65536 added to a
// negative count followed by a further field).
double encoderCount(const ProfileSample& s);

struct LiftPoint {
    double degree;
    double exhaust; // cam lift, inches, to three decimals
    double intake;
};

// Listed points (0 to 720 degrees) after the channel check; `swapped` tells
// whether the check exchanged the channels.
std::vector<LiftPoint> camLiftListing(const std::string& profileText, const RecordValues& record,
                                      bool* swapped = nullptr);

// First rising and the following falling crossing of `lift`, interpolated.
struct Crossing {
    double open;
    double close;
};
std::optional<Crossing> crossing(const std::vector<LiftPoint>& points, bool intake, double lift);

} // namespace lt::sim::test
