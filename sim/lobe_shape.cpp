#include "sim/lobe_shape.h"

#include <cmath>

namespace lt::sim {
namespace {

constexpr double kRatedLift = 0.050;
// The flank opens with a firm push off the ramp and rounds over a gentler
// nose, as flat-tappet lobes do: acceleration at the flank's foot is twelve
// times the flank's rise (per unit of s squared), four times the nose's.
constexpr double kFlankStartAcceleration = 12;

} // namespace

LobeShape::LobeShape(const LobeSpec& spec)
    : max_(spec.maxValveLift / spec.rockerRatio), rampHeight_(spec.rampHeight),
      rampLength_(spec.rampLength), rampVelocity_(spec.rampHeight / spec.rampLength) {
    if (spec.rockerRatio <= 0 || spec.rampLength <= 0 || spec.rampHeight < 0 ||
        spec.rampHeight >= kRatedLift || max_ <= kRatedLift || spec.durationAt050 <= 0)
        throw std::invalid_argument("cam lobe: lift, ramp or duration out of range");
    // The lift at the 0.050" point grows with the flank length: bisect.
    double half = spec.durationAt050 / 2;
    double lo = 1e-6, hi = 720;
    for (int i = 0; i < 200; ++i) {
        double mid = (lo + hi) / 2;
        setFlank(mid);
        (camLift(half) < kRatedLift ? lo : hi) = mid;
    }
    setFlank((lo + hi) / 2);
    // The flank must fall all the way from the nose to the ramp.
    for (int i = 1; i <= 1000; ++i) {
        if (camLift(flank_ * i / 1000.0) > camLift(flank_ * (i - 1) / 1000.0))
            throw std::invalid_argument("cam lobe: the ramp is too steep for this flank");
    }
}

void LobeShape::setFlank(double flank) {
    flank_ = flank;
    double d = max_ - rampHeight_;
    double v = rampVelocity_ * flank; // ramp velocity per unit of s
    // Lift, velocity and acceleration where the flank meets the ramp (s = 1):
    //   L + a2 + a4 + a6 = ramp height, 2 a2 + 4 a4 + 6 a6 = -v,
    //   2 a2 + 12 a4 + 30 a6 = k d.
    double k = kFlankStartAcceleration * d;
    a6_ = (k + 5 * v - 8 * d) / 8;
    a4_ = (12 * d - k - 7 * v) / 4;
    a2_ = -d - a4_ - a6_;
}

double LobeShape::camLift(double degreesFromPeak) const {
    double x = std::fabs(degreesFromPeak);
    if (x <= flank_) {
        double s2 = (x / flank_) * (x / flank_);
        return max_ + s2 * (a2_ + s2 * (a4_ + s2 * a6_));
    }
    if (x <= flank_ + rampLength_)
        return rampHeight_ - rampVelocity_ * (x - flank_);
    return 0;
}

double LobeShape::halfWidthAt(double lift) const {
    if (lift >= max_)
        return 0;
    if (lift <= 0)
        return halfWidth();
    if (lift <= rampHeight_)
        return flank_ + (rampHeight_ - lift) / rampVelocity_;
    double lo = 0, hi = flank_;
    for (int i = 0; i < 100; ++i) {
        double mid = (lo + hi) / 2;
        (camLift(mid) > lift ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

} // namespace lt::sim
