// The velocity and acceleration view under the lift curves: its band, the
// lift curves making room for it, its scales and its traces.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graph/graph_fixture.h"

namespace lt::test {
namespace {

MotionTrace trace(MotionAxis axis, std::vector<double> x, std::vector<double> y, Rgb colour,
                  LineStyle style = LineStyle::Solid) {
    return {std::move(x), std::move(y), axis, colour, style};
}

TEST(MotionView, WhenShownTheLiftCurvesEndAboveItsBand) {
    GraphFixture f;
    f.engine.area.heightTwips = 6000;
    f.engine.area.motion.shown = true;
    f.engine.startGraph();
    const TwipsBand band = motionViewBand(f.engine.area);
    EXPECT_EQ(band.top + band.height, 6000);
    EXPECT_NEAR(band.height, (6000 - kPanelTopTwips) * kMotionViewShare, 1);
    // The panel's scale, from its top at kPanelTopTwips over the area's height:
    // lift -0.05 (y = 0 less the margin) lands on the band's top.
    const auto& scale = f.canvases[0].scale;
    const double bottomTwips =
        kPanelTopTwips + (scale.top - -0.05) / -scale.height * f.engine.area.heightTwips;
    EXPECT_NEAR(bottomTwips, band.top, 1e-6);
    // Off, the curves take the panel's whole height as before.
    GraphFixture off;
    off.engine.startGraph();
    EXPECT_EQ(off.canvases[0].scale.height, -1.1);
    EXPECT_EQ(off.motionCanvas.clears, 0);
    EXPECT_TRUE(off.motionCanvas.lines.empty());
}

TEST(MotionView, ScalesFitTheLargestValueOfEachAxisRoundedUp) {
    const struct {
        double largestVelocity, largestAcceleration;
        double velocityRange, accelerationRange;
        const char *velocityTop, *accelerationBottom;
    } cases[] = {
        {0.0037, 0.00021, 0.005, 0.00025, "0.005 in/deg", "-0.00025"},
        {0.004, 0.0001, 0.005, 0.0001, "0.005 in/deg", "-0.0001"},
        {0.0101, 0.00012, 0.02, 0.0002, "0.02 in/deg", "-0.0002"},
        {0.002, 0.00006, 0.002, 0.0001, "0.002 in/deg", "-0.0001"},
    };
    for (const auto& c : cases) {
        GraphFixture f;
        f.engine.area.motion.shown = true;
        f.engine.startGraph();
        // The largest values on the negative side count as well.
        f.engine.drawMotionView(
            {trace(MotionAxis::Velocity, {10, 20, 30}, {0, -c.largestVelocity, 0.001},
                   colour::LightRed),
             trace(MotionAxis::Acceleration, {10, 20}, {c.largestAcceleration, 0},
                   colour::LightBlue, LineStyle::Dashed)});
        const MotionView& view = f.engine.area.motion;
        EXPECT_NEAR(view.velocityRange, c.velocityRange, 1e-12) << c.largestVelocity;
        EXPECT_NEAR(view.accelerationRange, c.accelerationRange, 1e-12) << c.largestAcceleration;
        EXPECT_EQ(view.velocityTop.text, c.velocityTop);
        EXPECT_EQ(view.accelerationTop.text, std::string(c.accelerationBottom + 1) + " in/deg\xB2");
        EXPECT_EQ(view.accelerationBottom.text, c.accelerationBottom);
        EXPECT_EQ(view.velocityTop.y, 1);
        EXPECT_EQ(view.velocityBottom.y, -1);
        // Each curve is drawn on its own axis's scale.
        const auto curves = f.motionCanvas.curveLines();
        ASSERT_EQ(curves.size(), 2u); // the solid ones: velocity
        EXPECT_NEAR(curves[0].y2, -c.largestVelocity / c.velocityRange, 1e-12);
        EXPECT_EQ(curves[0].colour, colour::LightRed);
        const DrawnLine& acceleration = f.motionCanvas.lines.back();
        EXPECT_EQ(acceleration.style, LineStyle::Dashed);
        EXPECT_EQ(acceleration.colour, colour::LightBlue);
        EXPECT_NEAR(acceleration.y1, c.largestAcceleration / c.accelerationRange, 1e-12);
    }
}

TEST(MotionView, DrawsOverItsOwnGridAcrossTheSameDegrees) {
    GraphFixture f;
    f.settings.LineThickness = 1;
    f.engine.area.motion.shown = true;
    f.engine.startGraph();
    const double gap = std::numeric_limits<double>::quiet_NaN();
    f.engine.drawMotionView({trace(MotionAxis::Velocity, {100, 101, 102, 200, 201},
                                   {0.001, 0.002, gap, 0.001, 0.001}, colour::LightRed)});
    RecordingCanvas& canvas = f.motionCanvas;
    EXPECT_EQ(canvas.clears, 1);
    EXPECT_EQ(canvas.scale.width, 720);
    EXPECT_GT(canvas.scale.top, 1);
    EXPECT_LT(canvas.scale.top + canvas.scale.height, -1);
    int zeroLines = 0, verticals = 0, dashed = 0;
    for (const DrawnLine& l : canvas.lines) {
        if (l.style == LineStyle::Solid)
            continue;
        EXPECT_EQ(l.width, 1);
        zeroLines += l.y1 == 0 && l.y2 == 0 && l.x2 == 720;
        verticals += l.x1 == l.x2 && l.y1 == -1 && l.y2 == 1;
        dashed += l.style == LineStyle::Dashed && std::fabs(l.x1 - 360.1) < 1e-9;
    }
    EXPECT_EQ(zeroLines, 1);
    EXPECT_EQ(verticals, 25); // every 30 degrees, and the dashed one again at 360
    EXPECT_EQ(dashed, 1);
    // No line across the gap; the pen as thick as the lift curves'.
    const auto curves = canvas.curveLines();
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0].x1, 100);
    EXPECT_EQ(curves[0].x2, 101);
    EXPECT_EQ(curves[1].x1, 200);
    EXPECT_EQ(curves[0].width, 2);
    // A dashed curve leaves out every other run of degrees.
    f.engine.drawMotionView(
        {trace(MotionAxis::Acceleration, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
               std::vector<double>(14, 0.0001), colour::LightRed, LineStyle::Dashed)});
    std::vector<double> starts;
    for (const DrawnLine& l : canvas.lines)
        if (l.colour == colour::LightRed)
            starts.push_back(l.x1);
    EXPECT_EQ(starts, (std::vector<double>{0, 1, 2, 3, 4, 5, 12}));
    // Drawn again, it starts over.
    f.engine.drawMotionView({});
    EXPECT_EQ(canvas.clears, 3);
    EXPECT_TRUE(canvas.curveLines().empty());
}

} // namespace
} // namespace lt::test
