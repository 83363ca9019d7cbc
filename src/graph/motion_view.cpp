// The velocity and acceleration view under the lift curves.
#include <algorithm>
#include <cmath>

#include "core/csv_text.h"
#include "graph/graph_engine.h"

namespace lt {

namespace {

constexpr double kDashDegrees = 6;

// The scale's end: the largest value rounded up to 1, 2, 2.5 or 5 times a
// power of ten, so that its label is short.
double roundScale(double largest) {
    if (!(largest > 0) || !std::isfinite(largest))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(largest)));
    for (double step : {1.0, 2.0, 2.5, 5.0})
        if (largest <= step * power * (1 + 1e-9))
            return step * power;
    return 10 * power;
}

double largestOn(const std::vector<MotionTrace>& traces, MotionAxis axis) {
    double largest = 0;
    for (const MotionTrace& trace : traces)
        if (trace.axis == axis)
            for (double y : trace.y)
                if (std::isfinite(y))
                    largest = std::max(largest, std::fabs(y));
    return largest;
}

void setLabels(ScaleLabel& top, ScaleLabel& bottom, double range, const char* units) {
    top = {csvNumber(range, 9) + " " + units, true, 1};
    bottom = {csvNumber(-range, 9), true, -1};
}

} // namespace

TwipsBand motionViewBand(const GraphArea& area) {
    const int below = std::max(0, area.heightTwips - kPanelTopTwips);
    const auto height = static_cast<int>(std::lround(below * kMotionViewShare));
    return {area.heightTwips - height, height};
}

void GraphEngine::drawMotionView(const std::vector<MotionTrace>& traces) {
    MotionView& view = area.motion;
    view.velocityRange = roundScale(largestOn(traces, MotionAxis::Velocity));
    view.accelerationRange = roundScale(largestOn(traces, MotionAxis::Acceleration));
    setLabels(view.velocityTop, view.velocityBottom, view.velocityRange, "in/deg");
    setLabels(view.accelerationTop, view.accelerationBottom, view.accelerationRange, "in/deg\xB2");

    Canvas& surface = motionCanvas();
    const double span = host_.settings.StripChartTime;
    surface.clear();
    // Room above and below the scale's ends for the labels.
    surface.setScale(0, 1.25, span, -2.5);
    surface.setWidth(1);
    surface.setColour(colour::Grey);
    surface.setStyle(LineStyle::Dotted);
    for (double y : {-1.0, 0.0, 1.0})
        surface.line(0, y, span, y);
    drawDegreeLines(surface, span, -1, 1);

    surface.setWidth(penWidth());
    for (const MotionTrace& trace : traces) {
        const double range =
            trace.axis == MotionAxis::Velocity ? view.velocityRange : view.accelerationRange;
        surface.setColour(trace.colour);
        surface.setStyle(trace.style);
        const std::size_t n = std::min(trace.x.size(), trace.y.size());
        // A value that is not a number breaks the curve. A pen's dashes start
        // over on every short segment and would look solid: the dashes are
        // runs of degrees drawn and left out.
        const auto inDash = [&](std::size_t i) {
            return trace.style != LineStyle::Dashed ||
                   std::fmod(trace.x[i] - trace.x[0], 2 * kDashDegrees) < kDashDegrees;
        };
        for (std::size_t i = 1; i < n; ++i)
            if (std::isfinite(trace.y[i - 1]) && std::isfinite(trace.y[i]) && inDash(i - 1))
                surface.line(trace.x[i - 1], trace.y[i - 1] / range, trace.x[i],
                             trace.y[i] / range);
    }
    surface.setStyle(LineStyle::Solid);
}

} // namespace lt
