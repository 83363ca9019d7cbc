// A graph engine drawing on recording canvases, on virtual time.
#pragma once

#include <array>
#include <string>

#include "graph/graph_engine.h"
#include "graph/recording_canvas.h"
#include "support/virtual_time.h"

namespace lt::test {

struct GraphFixture {
    GraphFixture() {
        settings.FlowUnits = "Lift";
        settings.StripChartTime = 240;
        engine.setGaugeRange(gaugeRangeForScaleIndex(0));
    }

    // Feeds one point the way the data listing does.
    void point(double x, const std::string& exhaust, const std::string& intake) {
        engine.state.TraceValueTexts[0] = exhaust;
        engine.state.TraceValueTexts[1] = intake;
        std::int16_t startOver = 0;
        engine.UpdateScreen(startOver, x, std::to_string(x), 1);
    }

    Settings settings;
    WindowState window;
    CountingEventPump events;
    VirtualClock clock;
    std::array<RecordingCanvas, 3> canvases;
    RecordingCanvas motionCanvas;
    GraphEngine engine{GraphHost{settings, window, events, clock},
                       {&canvases[0], &canvases[1], &canvases[2]},
                       motionCanvas};
};

} // namespace lt::test
