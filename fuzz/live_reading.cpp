// A live reading line from the logger's port, split into the values of the
// traces and drawn on the strip chart.
#include "fuzz_link.h"
#include "graph/graph_engine.h"
#include "graph/trace_breakout.h"
#include "link/live_reader.h"
#include "shell/platform_slots.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lt::fuzz::FuzzLink link(lt::fuzz::textOf(data, size), true);
    link.window.ReadTimeoutCycles = 50;
    lt::LiveReader reader(link.context);
    // StartComm reports through Erflg, but its value is not checked, so ReadComm runs after a
    // failed start too.
    std::int16_t Erflg = 0;
    reader.StartComm(Erflg);
    reader.ReadComm();

    lt::NoCanvas canvas;
    link.settings.FlowUnits = "Lift";
    link.settings.StripChartTime = 240;
    lt::GraphEngine engine({link.settings, link.window, link.events, link.clock},
                           {&canvas, &canvas, &canvas}, canvas);
    engine.state.StripChartActive = 1;
    engine.state.DoingStripChart = 1;
    // The one reading is broken out for every trace count from 1 to kMaxTraces, with celsius true
    // and false, then drawn at time 0.1 times the count, e.g. 0.3 for three traces.
    for (int traces = 1; traces <= lt::kMaxTraces; ++traces) {
        link.window.NumTraces = static_cast<std::int16_t>(traces);
        for (const bool celsius : {true, false})
            lt::BreakoutTempData(reader.currentReading, traces, engine.state, celsius);
        std::int16_t StartOver = 0;
        engine.UpdateScreen(StartOver, 0.1 * traces, reader.currentReading, 0);
    }
    return 0;
}
