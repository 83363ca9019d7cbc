// One side of the compression-ratio calculation: the clearance volume of the
// nominal cylinder that makes a polytropic compression (exponent 1.3) from
// crank angle a to TDC turn the pressure at a into the peak pressure.
#pragma once

#include <optional>
#include <vector>

namespace lt {

// The nominal cylinder: 4.000" bore, 3.500" stroke.
inline constexpr double kPistonArea = 12.56636;  // square inches
inline constexpr double kSweptVolume = 43.98226; // cubic inches
inline constexpr double kCrankRadius = 1.75;     // inches
inline constexpr double kCubicCmPerCubicInch = 16.39;
inline constexpr double kAtmosphere = 14.7;           // psi, added to a gauge reading
inline constexpr double kLargestClearanceVolume = 15; // cubic inches searched

struct ClearanceVolumeQuery {
    double angle = 0;      // crank degrees from TDC
    float Pa = 0;          // pressure at the angle, as measured
    float Ptdc = 0;        // peak pressure, as measured
    bool absolute = false; // otherwise gauge pressures, 14.7 added
    double rodToStroke = 1.7;
    double adapterCc = 0; // the sensor adapter's volume, cubic centimetres
};

// Piston travel from TDC at the angle, by the slider-crank formula.
double pistonTravel(double angleDegrees, double rodToStroke);

// The candidate volumes, 0 to 15 cubic inches in steps of 0.001, each raised
// to 1.3 once for all the sides of a profile.
class ClearanceVolumeSearch {
  public:
    ClearanceVolumeSearch();
    // Nothing when no candidate brings the two sides within 1000 of each other.
    std::optional<float> solve(const ClearanceVolumeQuery& query) const;

  private:
    std::vector<float> powered_; // Vc^1.3
};

std::optional<float> clearanceVolume(const ClearanceVolumeQuery& query);

} // namespace lt
