// A symmetric cam lobe: a constant-velocity ramp at the foot of each flank
// and a smooth polynomial flank, L + a2 s^2 + a4 s^4 + a6 s^6 from the nose
// (s = 0) to the ramp (s = 1), meeting the ramp with the same lift and
// velocity. Its flank length is solved so that the duration at 0.050" cam
// lift and the maximum lift are exactly those asked for.
#pragma once

#include <stdexcept>

#include "sim/cam_model.h"

namespace lt::sim {

class LobeShape {
  public:
    // Throws std::invalid_argument when no such lobe exists (a lift below
    // 0.050", a ramp above it, a flank that would not rise monotonically).
    explicit LobeShape(const LobeSpec& spec);

    // Cam lift at a crank angle from the nose; 0 on the base circle.
    double camLift(double degreesFromPeak) const;
    // Crank degrees from the nose at which the cam lift falls to `lift`; 0 at
    // or above the maximum.
    double halfWidthAt(double lift) const;
    double maxCamLift() const { return max_; }
    double flankLength() const { return flank_; }
    double halfWidth() const { return flank_ + rampLength_; }

  private:
    void setFlank(double flank);

    double max_;
    double rampHeight_;
    double rampLength_;
    double rampVelocity_; // cam lift per crank degree
    double flank_ = 0;
    double a2_ = 0, a4_ = 0, a6_ = 0;
};

} // namespace lt::sim
