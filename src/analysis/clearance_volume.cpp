/*
 * Finds a clearance volume by brute force. The volume swept from the angle to TDC is the
 * slider-crank travel times the piston area. Every candidate from 0 to 15 cubic inches is then
 * tried, and the one that best balances Pa·(Vc+Vs)^1.3 against Ptdc·Vc^1.3 is kept.
 */
#include "analysis/clearance_volume.h"

#include <cmath>
#include <numbers>

namespace lt {

// At 0 degrees the travel is 0, and at 180 degrees it is 2·1.75 = 3.5 inches, the full stroke.
double pistonTravel(double angleDegrees, double rodToStroke) {
    const double a = angleDegrees * std::numbers::pi / 180;
    const double Lr = 2 * rodToStroke; // rod length over crank radius
    const double sinA = std::sin(a);
    return kCrankRadius * (1 + Lr - std::cos(a) - std::sqrt(Lr * Lr - sinA * sinA));
}

namespace {

constexpr int kSteps = 15000;

float candidate(int k) {
    return static_cast<float>(k) * 0.001f;
}

} // namespace

ClearanceVolumeSearch::ClearanceVolumeSearch() : powered_(kSteps + 1) {
    for (int k = 0; k <= kSteps; ++k)
        powered_[static_cast<std::size_t>(k)] = std::pow(candidate(k), 1.3f);
}

std::optional<float> clearanceVolume(const ClearanceVolumeQuery& query) {
    return ClearanceVolumeSearch().solve(query);
}

std::optional<float> ClearanceVolumeSearch::solve(const ClearanceVolumeQuery& q) const {
    // Gauge readings become absolute by adding 14.7 to both pressures; absolute readings are used
    // as they are.
    const float atmosphere = q.absolute ? 0.0f : static_cast<float>(kAtmosphere);
    const float Pa = q.Pa + atmosphere;
    const float Ptdc = q.Ptdc + atmosphere;
    const float Vs = static_cast<float>(pistonTravel(q.angle, q.rodToStroke) * kPistonArea);

    std::optional<float> best;
    float smallest = 1000; // only differences below 1000 count
    constexpr int kSteps = 15000;
    for (int k = 0; k <= kSteps; ++k) {
        const float Vc = static_cast<float>(k) * 0.001f;
        const float difference =
            std::fabs(Pa * std::pow(Vc + Vs, 1.3f) - Ptdc * std::pow(Vc, 1.3f));
        // A strict less-than keeps the first, smallest candidate when two differences tie.
        if (difference < smallest) {
            smallest = difference;
            best = Vc;
        }
    }
    if (!best)
        return std::nullopt;
    // The adapter's cubic centimetres become cubic inches (16.39 cc is 1) and are taken off; a
    // result below 0 becomes 0.
    const float Vc = *best - static_cast<float>(q.adapterCc / kCubicCmPerCubicInch);
    return Vc < 0 ? 0.0f : Vc;
}

} // namespace lt
