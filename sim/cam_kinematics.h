// The moving parts of a cam model: both lobes placed on the crank, the
// valves they lift, the cylinder pressure, and the crank angle of each 5 ms
// sample while the starter turns the engine.
#pragma once

#include <optional>
#include <vector>

#include "sim/cam_model.h"
#include "sim/lobe_shape.h"
#include "sim/pressure_trace.h"

namespace lt::sim {

inline constexpr double kSampleSeconds = 0.005;

class CamKinematics {
  public:
    explicit CamKinematics(const CamModel& model);

    const LobeShape& shape(bool intake) const { return intake ? intake_ : exhaust_; }
    // Crank degrees of the nose: intake after, exhaust before overlap TDC.
    double peak(bool intake) const;
    double camLift(bool intake, double crankDegrees) const;
    // At the valve: cam lift times rocker ratio, less the lash, never below 0.
    double valveLift(bool intake, double crankDegrees) const;
    const std::optional<PressureTrace>& pressure() const { return pressure_; }
    // A trace for the raw files, which always need pressure peaks.
    PressureTrace pressureOrDefault() const;

    // Crank degrees of every sample from `first` to `last`.
    std::vector<double> sampleDegrees(double first, double last) const;

  private:
    CamModel model_;
    LobeShape intake_;
    LobeShape exhaust_;
    std::optional<PressureTrace> pressure_;
};

} // namespace lt::sim
