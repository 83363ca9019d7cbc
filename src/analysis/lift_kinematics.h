// Velocity and acceleration of the cam lift against crank degrees, for both
// lobes of a profile, from the samples its listing holds: what cam design
// and checking tools show beside the lift.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "analysis/profile_listing.h"

namespace lt {

// The samples come every 5 ms while the starter's speed ripples, so they are
// not evenly spaced in degrees, four or five degrees apart at 150 RPM, and
// their lift moves in steps of the sensor's counts (the listing rounds it
// further, to 0.001", so the reader's unrounded lifts are used where a
// sample has them). So at each whole degree a cubic is fitted by weighted
// least squares to the lobe's samples within kKinematicsHalfWindow degrees
// on either side, at their own degrees (tricube weights, which fall smoothly
// to 0 at the window's edge, so a sample entering the window makes no step);
// its slope is the velocity and twice its square term the acceleration. A
// narrower window reads the steps as acceleration, a wider one flattens the
// nose: on synthesized cams of 176 to 276 degrees at 0.050", 3 to 6 degrees
// a sample, this one keeps the peak velocities within 1 % and the peak
// accelerations within 2 % (2.5 % at worst, on the shortest and most coarsely
// sampled), where a step in acceleration (a flank meeting its ramp) is taken
// as the window shows it: a slope over the window's width with about half
// the step's height. A degree without kKinematicsMinSamples samples in its
// window, two on each side, gets no value.
inline constexpr double kKinematicsHalfWindow = 26;
inline constexpr int kKinematicsMinSamples = 6;

// The fitted cam lift in inches, velocity in inches per crank degree,
// acceleration in inches per crank degree squared.
struct LobeMotion {
    double lift = 0;
    double velocity = 0;
    double acceleration = 0;
};

struct KinematicsRow {
    double degree = 0;
    LobeMotion exhaust;
    LobeMotion intake;
};

struct MotionPeak {
    double value = 0;
    double degree = 0;
};

// A lobe that never lifts has no peaks.
struct LobePeaks {
    std::optional<MotionPeak> openingVelocity;      // the largest rising velocity
    std::optional<MotionPeak> closingVelocity;      // the fastest falling one, negative
    std::optional<MotionPeak> positiveAcceleration; // the largest
    std::optional<MotionPeak> negativeAcceleration; // the most negative
};

struct LiftKinematics {
    std::vector<KinematicsRow> rows; // one per whole degree where both lobes have a value, rising
    LobePeaks exhaust;
    LobePeaks intake;
    bool empty() const { return rows.empty(); }
};

// The samples in any order; an empty result when they are too few.
LiftKinematics liftKinematics(std::span<const ListedSample> samples);

} // namespace lt
