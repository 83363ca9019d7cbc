// How far a graphed profile lies from the baseline once the closest match has
// taken out the difference in timing: the largest lift difference in each
// lift window of the events report's levels and over the whole lobe, against
// a tolerance.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "analysis/closest_match.h"
#include "analysis/profile_graph_state.h"

namespace lt {

inline constexpr double kDefaultLiftTolerance = 0.002; // inches
inline constexpr int kToleranceWindows = 10;
// Below this baseline lift a point is on the base circle, not on the lobe.
inline constexpr double kLobeStartLift = 0.006;

// Window k (0 to 9) takes the points where the baseline's lift is at least
// (k + 1) x 0.050" and below (k + 2) x 0.050", on either flank; the last
// window has no top.
double windowBottom(int k);
std::optional<double> windowTop(int k);

// The difference of largest size, record minus baseline, in inches; nothing
// where no point was compared.
struct LobeCheck {
    std::array<std::optional<double>, kToleranceWindows> windows;
    std::optional<double> wholeLobe; // baseline lift at or above 0.006"
    bool pass = false;               // the whole lobe within the tolerance
};

struct ToleranceCheck {
    MatchResult match; // the shift applied to the record first
    double tolerance = kDefaultLiftTolerance;
    LobeCheck intake;
    LobeCheck exhaust;
    bool pass() const { return intake.pass && exhaust.pass; }
};

// Both passes of the graph's points are read: the current and the baseline.
ToleranceCheck checkTolerance(const ProfilePointTable& points, double tolerance);

// "Intake:  PASS: largest difference 0.0012\" against 0.0020\"", or FAIL, or
// "...: nothing to compare"; no line break.
std::string toleranceVerdict(bool intake, const ToleranceCheck& check);

// The table of windows and a pass or fail line per lobe, LF lines.
std::string toleranceCheckText(const ToleranceCheck& check);

} // namespace lt
