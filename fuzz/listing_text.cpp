// A listing text as the data listing beside the graph takes it: a cam
// profile's (degree, exhaust and intake lift) and a strip chart's.
#include "analysis/data_listing.h"
#include "analysis/profile_listing.h"
#include "core/text_lines.h"
#include "fuzz_support.h"
#include "shell/platform_slots.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = lt::fuzz::textOf(data, size);
    // Runs once with CamMode 1 and once with 0, each with fresh settings, window, engine and
    // context, so nothing from one pass reaches the other.
    for (const std::int16_t camMode : {1, 0}) {
        lt::Settings settings;
        settings.FlowUnits = "Lift";
        settings.StripChartTime = 240;
        lt::WindowState window;
        window.CamMode = camMode;
        lt::fuzz::QuietEvents events;
        lt::fuzz::StepClock clock;
        lt::NoCanvas canvas;
        lt::GraphEngine engine({settings, window, events, clock}, {&canvas, &canvas, &canvas},
                               canvas);
        engine.setGaugeRange(lt::gaugeRangeForScaleIndex(0));
        lt::ProfileGraphState profile;
        lt::fuzz::DeclineDialogs dialogs;
        std::string recordName = "12 Street cam";
        lt::DataListingContext context{engine, settings, window, profile, dialogs, recordName, {}};
        // The listing goes through a copy, leaving text as it came for the line-by-line reading
        // below.
        std::string listing = text;
        lt::FillList(context, listing, 1);
    }
    // Each line of the same input is also read on its own, outside any listing context.
    for (const std::string& line : lt::splitLines(text))
        lt::readListedLine(line);
    return 0;
}
