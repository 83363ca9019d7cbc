/*
 * Places both lobe shapes on the crank and answers lift questions from them. peak fixes each nose,
 * camLift measures a crank angle from that nose and asks the lobe shape, and valveLift scales by
 * the rocker ratio and takes off the lash. The pressure trace is built in the constructor only
 * when the model has one.
 */
#include "sim/cam_kinematics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lt::sim {

CamKinematics::CamKinematics(const CamModel& model)
    : model_(model), intake_(model.intake), exhaust_(model.exhaust) {
    if (model.pressure)
        pressure_ = pressureOrDefault();
}

PressureTrace CamKinematics::pressureOrDefault() const {
    // The valves seal once they are back on their seats.
    const LobeSpec& in = model_.intake;
    const LobeSpec& ex = model_.exhaust;
    double intakeSeated = peak(true) + intake_.halfWidthAt(in.lash / in.rockerRatio);
    double exhaustLeaves = peak(false) - exhaust_.halfWidthAt(ex.lash / ex.rockerRatio);
    return PressureTrace(model_.pressure.value_or(PressureSpec{}), intakeSeated, exhaustLeaves);
}

double CamKinematics::peak(bool intake) const {
    return intake ? 360 + model_.intake.centerline : 360 - model_.exhaust.centerline;
}

double CamKinematics::camLift(bool intake, double crankDegrees) const {
    // The lobe comes round every 720 crank degrees.
    double from = std::remainder(crankDegrees - peak(intake), 720.0);
    return shape(intake).camLift(from);
}

double CamKinematics::valveLift(bool intake, double crankDegrees) const {
    const LobeSpec& spec = intake ? model_.intake : model_.exhaust;
    return std::max(0.0, camLift(intake, crankDegrees) * spec.rockerRatio - spec.lash);
}

std::vector<double> CamKinematics::sampleDegrees(double first, double last) const {
    // Compression strokes of eight cylinders slow the starter eight times a cycle.
    auto degreesPerSecond = [&](double theta) {
        return model_.crankingRpm * 6 *
               (1 + model_.speedRipple * std::sin(theta * std::numbers::pi / 45));
    };
    std::vector<double> degrees;
    double theta = first;
    // The 100000 cap ends the walk if the speed is zero or negative and theta never reaches last.
    while (theta <= last && degrees.size() < 100000) {
        degrees.push_back(theta);
        double mid = theta + degreesPerSecond(theta) * kSampleSeconds / 2;
        theta += degreesPerSecond(mid) * kSampleSeconds;
    }
    return degrees;
}

} // namespace lt::sim
