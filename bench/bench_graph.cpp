// The closest-match search (the fast search against the literal one, on the
// same profiles, with the same answer) and "Graph Profile" end to end: two
// profiles of about 720 points read from their files, listed and drawn with
// the baseline on offscreen panels.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <cmath>
#include <filesystem>

#include "analysis/cam_profile_reader.h"
#include "analysis/closest_match.h"
#include "analysis/profile_graph.h"
#include "analysis/profile_graph_reader.h"
#include "shell/program.h"
#include "sim/cam_synth.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"
#include "ui/event_throttle.h"
#include "ui/qt_canvas.h"

namespace {

using namespace lt;

// 1000 points per pass; the profile runs `retard` degrees behind the baseline.
ProfilePointTable matchTable(double retard) {
    // Every point of both passes is filled, so the search sees two complete curves of the same
    // length.
    ProfilePointTable points;
    const sim::LobeSpec intake{194, 0.390, 108, 1.5, 0.0};
    const sim::LobeSpec exhaust{206, 0.410, 116, 1.5, 0.0};
    for (int which : {pass::Current, pass::Baseline}) {
        // Only the current pass is shifted: its value at degree d is the baseline's value at d -
        // retard, so with a retard of 7 the current curve at 251 equals the baseline at 244.
        const double shift = which == pass::Current ? retard : 0;
        for (int g = 0; g < 1000; ++g) {
            // Steps of 0.72 degrees over 1000 points run from 0 to 719.28 degrees.
            const double d = g * 0.72;
            points.at(g, quantity::Degree, which) = static_cast<float>(d);
            points.at(g, quantity::Exhaust, which) =
                static_cast<float>(sim::lobeCamLift(exhaust, d - shift - 244));
            points.at(g, quantity::Intake, which) =
                static_cast<float>(sim::lobeCamLift(intake, d - shift - 468));
        }
    }
    return points;
}

void BM_ClosestMatchLiteral(benchmark::State& state) {
    // The counters report the shift and error that were found, so they can be read against the
    // 7-degree retard built into the table.
    const ProfilePointTable points = matchTable(7);
    MatchResult best;
    for (auto _ : state)
        benchmark::DoNotOptimize(best = closestMatchLiteral(points));
    state.counters["shift"] = best.shift;
    state.counters["error"] = best.error;
}
BENCHMARK(BM_ClosestMatchLiteral)->Unit(benchmark::kMillisecond);

void BM_ClosestMatchFast(benchmark::State& state) {
    const ProfilePointTable points = matchTable(7);
    MatchResult best;
    for (auto _ : state)
        benchmark::DoNotOptimize(best = closestMatch(points));
    // The literal search runs once, after the timed loop, so its cost is not counted; shift and
    // error must both match exactly.
    const MatchResult literal = closestMatchLiteral(points);
    if (literal.shift != best.shift || literal.error != best.error)
        state.SkipWithError("the fast search disagrees with the literal one");
    state.counters["shift"] = best.shift;
    state.counters["error"] = best.error;
}
BENCHMARK(BM_ClosestMatchFast)->Unit(benchmark::kMillisecond);

// Lets window events run at every point, as the engine asks.
class QtEvents : public EventPump {
  public:
    // Runs every pending Qt event each time the engine asks, which is the costlier of the two
    // pacing cases.
    void processEvents() override { QCoreApplication::processEvents(); }
};

// A home with a record and a baseline, each with a profile of one sample a
// degree, and the graph drawing on offscreen panels.
struct GraphBench {
    // The view, launcher and canvases are attached before any data is written; dir, dialogs, clock
    // and events are declared before program because its initializer uses them.
    explicit GraphBench(EventPump& pump, ProgramView& view) : events(pump) {
        program.attachView(view);
        program.attachLauncher(viewer);
        program.attachGraphCanvases({&canvases[0], &canvases[1], &canvases[2]}, motionCanvas);
        std::filesystem::create_directories(folder.root / kCamProfilesFolder);
        sim::CamModel model;
        // This uses the analysis bench's formula with one degree a sample: 1 / (6 × 0.005) ≈ 33.3
        // RPM.
        model.crankingRpm = 1.0 / (6 * 0.005);
        const sim::SynthResult current = sim::synthesize(model);
        // Moving the intake centerline 4 later and the exhaust 4 earlier makes the baseline's
        // profile differ from the record's.
        model.intake.centerline += 4;
        model.exhaust.centerline -= 4;
        const sim::SynthResult baseline = sim::synthesize(model);
        writeProfile("CP0000010.txt", current);
        writeProfile("CP0000003.txt", baseline);
        CamRecord record;
        for (std::size_t k = 0; k < current.record.size(); ++k)
            record.fields[k] = current.record[k];
        record.fields[field::ProfileFile] = "CP0000010.txt";
        records.addAtEnd(record);
        // Baseline columns 15 to 21 take the synthesized record's entries 12 places further on:
        // column 15 gets entry 27, and column 21 gets entry 33.
        for (int col = 15; col <= 21; ++col)
            settings.BaselineRecordFields[static_cast<std::size_t>(col)] =
                baseline.record[static_cast<std::size_t>(col + 12)];
        settings.BaselineProfileFile = "CP0000003.txt";
        settings.BaselineFileName = "GM 602";
        window.CamMode = 1;
        // Row 1 is the only selected row; its column 24 names the same profile file as the record.
        grid.setSize(3, 25);
        grid.setCell(1, 0, "1 Street");
        grid.setCell(1, 24, "CP0000010.txt");
        grid.selectSingleRow(1);
        // At 15 twips a pixel, 11500 × 6300 twips is about 767 × 420 pixels, the size the canvases
        // are given below.
        engine.area.widthTwips = 11500;
        engine.area.heightTwips = 6300;
        for (ui::QtCanvas& canvas : canvases)
            canvas.resize(QSize(767, 420));
    }

    void writeProfile(const std::string& name, const sim::SynthResult& synth) {
        test::writeAll(folder.root / kCamProfilesFolder / name,
                       sim::storedProfileFileText(synth.profileReply));
    }

    struct NoViewer : Launcher {
        // Reports success without starting anything, so no outside viewer opens during the run.
        bool startDetached(const std::string&, const std::vector<std::string>&) override {
            return true;
        }
    } viewer;
    test::TempFolder dir;
    test::ScriptedDialogs dialogs;
    test::VirtualClock clock;
    EventPump& events;
    Program program{ProgramFolder{dir.path()}, {dialogs, events, clock}};
    ProgramFolder& folder = program.folder;
    Settings& settings = program.settings;
    WindowState& window = program.window;
    RecordTable& records = program.records;
    GridModel& grid = program.grid;
    GraphEngine& engine = program.engine;
    ProfileGraph& graph = program.graph;
    // Image surfaces draw into memory, so no panel is ever shown on screen.
    std::array<ui::QtCanvas, 3> canvases{ui::QtCanvas(ui::QtCanvas::Surface::Image),
                                         ui::QtCanvas(ui::QtCanvas::Surface::Image),
                                         ui::QtCanvas(ui::QtCanvas::Surface::Image)};
    ui::QtCanvas motionCanvas{ui::QtCanvas::Surface::Image};
};

// Events as the window lets them run while it draws.
struct WindowPaceView : HeadlessView {
    ui::EventThrottle throttle;
    // Events run only when the throttle says they are due, and are skipped at every other point.
    void processEvents(EventPump& events) override {
        if (throttle.due())
            events.processEvents();
    }
};

void runGraphProfile(benchmark::State& state, EventPump& pump, ProgramView& view) {
    GraphBench bench(pump, view);
    for (auto _ : state)
        bench.graph.drawGraph();
    // The counter is the size of the engine's listing after the last draw.
    state.counters["points"] = static_cast<double>(bench.engine.listing.size());
}

void BM_GraphProfileEventsEveryPoint(benchmark::State& state) {
    QtEvents events;
    HeadlessView everyPoint;
    runGraphProfile(state, events, everyPoint);
}
BENCHMARK(BM_GraphProfileEventsEveryPoint)->Unit(benchmark::kMillisecond);

void BM_GraphProfileWindowPump(benchmark::State& state) {
    QtEvents events;
    WindowPaceView windowPace;
    runGraphProfile(state, events, windowPace);
}
BENCHMARK(BM_GraphProfileWindowPump)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The platform must be set before QGuiApplication is constructed; this overrides any platform
    // already set in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
