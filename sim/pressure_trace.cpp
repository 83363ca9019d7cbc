/*
 * Simulates cylinder pressure against crank angle while cranking and turns it into what the
 * pressure sensor's 12-bit converter reads. The constructor folds both valve events into the range
 * around firing TDC and derives the clearance volume from the compression ratio. absolutePsi uses
 * volume() to compress and expand the trapped charge between those events, sensorPsi picks gauge
 * or absolute reading, and sensorCounts scales that into counts.
 */
#include "sim/pressure_trace.h"

#include <algorithm>
#include <cmath>

namespace lt::sim {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kCrankRadius = 1.75;

// Degrees from the nearest firing TDC, in [-360, 360).
double fromFiringTdc(double crankDegrees) {
    // std::fmod keeps the sign of its input, so negatives are lifted by 720 first; e.g. -30 gives
    // 690, which is at least 360 and comes back as -30, while 400 becomes -320.
    double a = std::fmod(crankDegrees, 720.0);
    if (a < 0)
        a += 720;
    return a >= 360 ? a - 720 : a;
}

} // namespace

PressureTrace::PressureTrace(const PressureSpec& spec, double intakeClosing, double exhaustOpening)
    : spec_(spec), intakeClosing_(fromFiringTdc(intakeClosing)),
      exhaustOpening_(fromFiringTdc(exhaustOpening)),
      clearance_(kSweptVolume / (spec.compressionRatio - 1)) {}

double PressureTrace::volume(double degreesFromTdc) const {
    double a = degreesFromTdc * kPi / 180;
    double lambda = 2 * spec_.rodToStroke; // rod length over crank radius
    double s = std::sin(a);
    // Slider-crank travel from TDC: 0 at 0 degrees and 2 x 1.75 = 3.5 (the full stroke) at 180
    // degrees. lambda is rod over crank radius, so it is twice rod over stroke.
    double travel = kCrankRadius * (1 + lambda - std::cos(a) - std::sqrt(lambda * lambda - s * s));
    return clearance_ + travel * kPistonArea;
}

double PressureTrace::absolutePsi(double crankDegrees) const {
    double a = fromFiringTdc(crankDegrees);
    // Both valves are closed only strictly between intake closing (negative) and exhaust opening.
    if (a <= intakeClosing_ || a >= exhaustOpening_)
        return kAtmosphere;
    double compressed = kAtmosphere * std::pow(volume(intakeClosing_) / volume(a), 1.3);
    if (a <= 0)
        return compressed;
    // The leak acts only after TDC and reaches its full fraction at 90 degrees; with leak 0.1 at
    // 45 degrees the pressure is multiplied by 0.95.
    return compressed * (1 - spec_.leak * std::min(a, 90.0) / 90);
}

double PressureTrace::sensorPsi(double crankDegrees) const {
    double p = absolutePsi(crankDegrees);
    return spec_.absoluteSensor ? p : p - kAtmosphere;
}

int PressureTrace::sensorCounts(double crankDegrees) const {
    // Example: with a 100 psi range, 50 psi gives 410 + 1638.5, which lround makes 2049;
    // out-of-range results are clamped to 0..4095.
    double counts = 410 + sensorPsi(crankDegrees) * 3277 / spec_.sensorRange;
    return static_cast<int>(std::clamp(std::lround(counts), 0L, 4095L));
}

} // namespace lt::sim
