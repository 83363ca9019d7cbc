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
// not evenly spaced in degrees, and the listing gives lift to 0.001": at four
// or five degrees a sample a single step of 0.001" is as large as the change
// the nose's acceleration makes. So at each whole degree a cubic is fitted by
// weighted least squares to the lobe's samples within kKinematicsHalfWindow
// degrees on either side, at their own degrees (tricube weights, which fall
// smoothly to 0 at the window's edge, so a sample entering the window makes
// no step); its slope is the velocity and twice its square term the
// acceleration. A narrower window reads the rounding as acceleration, a wider
// one flattens the nose: this one keeps the peak velocities within 1 % and
// the nose's acceleration within 2 % of exact cam models of 180 to 270
// degrees. A step in acceleration, where a flank meets its ramp, shows as a
// slope over the window's width with about half the step's height. A degree
// without kKinematicsMinSamples samples in its window, two on each side, gets
// no value.
inline constexpr double kKinematicsHalfWindow = 38;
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
