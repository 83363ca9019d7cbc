// Cylinder pressure while the engine is cranked: atmospheric with a valve
// open, polytropic (exponent 1.3) compression from intake closing to TDC on
// the nominal 4.000" x 3.500" cylinder, and the same expansion after TDC less
// a leak that grows linearly to its full fraction at 90 degrees after TDC.
#pragma once

#include "sim/cam_model.h"

namespace lt::sim {

inline constexpr double kAtmosphere = 14.7;     // psi
inline constexpr double kPistonArea = 12.56636; // square inches
inline constexpr double kSweptVolume = 3.5 * kPistonArea;

class PressureTrace {
  public:
    // Crank degrees (0 = firing TDC) where the intake valve seats and the
    // exhaust valve leaves its seat.
    PressureTrace(const PressureSpec& spec, double intakeClosing, double exhaustOpening);

    double absolutePsi(double crankDegrees) const;
    // What the sensor reads: gauge pressure, or absolute for an absolute sensor.
    double sensorPsi(double crankDegrees) const;
    // 410 counts at 0, 3277 more at the sensor's range; 12 bits.
    int sensorCounts(double crankDegrees) const;
    double clearanceVolume() const { return clearance_; }

  private:
    double volume(double degreesFromTdc) const;

    PressureSpec spec_;
    double intakeClosing_;  // degrees before TDC, negative
    double exhaustOpening_; // degrees after TDC
    double clearance_;
};

} // namespace lt::sim
