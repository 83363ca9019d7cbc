// The graph's velocity and acceleration view: the profile's lift kinematics
// drawn under its lift curves, at the same (shifted) degrees.
#include <cmath>
#include <limits>

#include "analysis/lift_kinematics.h"
#include "analysis/profile_graph.h"

namespace lt {

void ProfileGraph::toggleMotionView() {
    state.motionViewOn = !state.motionViewOn;
    if (state.graphShowing)
        drawGraph(GraphRun::DrawOnly);
}

void ProfileGraph::drawMotion(std::span<const ListedSample> samples) {
    const LiftKinematics k = liftKinematics(samples);
    std::vector<MotionTrace> traces{
        {{}, {}, MotionAxis::Velocity, colour::LightRed, LineStyle::Solid},
        {{}, {}, MotionAxis::Velocity, colour::LightBlue, LineStyle::Solid},
        {{}, {}, MotionAxis::Acceleration, colour::LightRed, LineStyle::Dashed},
        {{}, {}, MotionAxis::Acceleration, colour::LightBlue, LineStyle::Dashed},
    };
    const double span = host_.settings.StripChartTime;
    double previous = -1e9;
    for (const KinematicsRow& row : k.rows) {
        const double x = row.degree + state.ProfileShiftDeg;
        if (x < 0 || x > span)
            continue;
        // Degrees without a value leave a gap rather than a straight line across.
        const bool gap = row.degree > previous + 1;
        previous = row.degree;
        const double values[] = {row.exhaust.velocity, row.intake.velocity,
                                 row.exhaust.acceleration, row.intake.acceleration};
        for (std::size_t t = 0; t < traces.size(); ++t) {
            if (gap && !traces[t].x.empty()) {
                traces[t].x.push_back(x);
                traces[t].y.push_back(std::numeric_limits<double>::quiet_NaN());
            }
            traces[t].x.push_back(x);
            traces[t].y.push_back(values[t]);
        }
    }
    host_.graph.drawMotionView(traces);
}

} // namespace lt
