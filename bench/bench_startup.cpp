// Start-up with a data file of 10,000 records, up to the window shown and
// activated (which reads and fills the grid a second time). The goal is under
// one second, half of which is the measured half second of the read time-out.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>

#include "core/system_clock.h"
#include "core/text_lines.h"
#include "records/fill_grid.h"
#include "shell/config_file.h"
#include "shell/program.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"
#include "ui/main_window.h"
#include "ui/qt_event_pump.h"

namespace {

using namespace lt;

constexpr int kRecords = 10000;

std::string bigDataFile() {
    LineWriter w;
    w.line("Lobetracker v1.10");
    for (int r = 1; r <= kRecords; ++r) {
        const std::string n = std::to_string(r);
        // Only the first 12 entries are set; the rest are null and are written as "30.5".
        const char* fields[40] = {"HYD 1.5", "10:11:12", "06/14/26", "106.0", "114.0", "0.480",
                                  "0.488",   "0.050",    "0.200",    "0.300", "0.400", "6.0"};
        for (int f = 0; f < 40; ++f)
            w.line(f == 39 ? "CP" + std::string(7 - std::min<std::size_t>(7, n.size()), '0') + n +
                                 ".txt"
                           : (fields[f] ? fields[f] : "30.5"));
        // The embedded CR LF makes the comment two lines.
        w.line("Street cam number " + n + " with notes\r\nsecond line");
        w.line("~~-9999~~");
    }
    w.line("~~comments~~");
    w.line("Ten thousand records");
    w.line("~~-9997~~");
    return w.text();
}

struct BigHome {
    test::TempFolder folder;
    BigHome() {
        std::filesystem::create_directories(folder / "Lobetrack Files");
        const auto data = folder / "Lobetrack Files" / "Big";
        test::writeAll(data, bigDataFile());
        Settings stored;
        stored.DataFilePath = data.string();
        stored.HelpTipState[2] = 2;
        test::writeAll(folder / "AFConfig.qmi", configText(stored));
    }
};

void BM_StartUpToWindowShown(benchmark::State& state) {
    BigHome home;
    // Each iteration builds a fresh program and window over the same files, so every start reads
    // the full data file.
    for (auto _ : state) {
        test::ScriptedDialogs dialogs;
        ui::QtEventPump events;
        SystemClock clock;
        Program program(ProgramFolder{home.folder.path()}, {dialogs, events, clock});
        ui::MainWindow window(program);
        program.start({});
        window.refresh();
        window.show();
        bool activated = false;
        // A zero-delay timer is queued behind the activation events, so once it fires, the
        // activation has been handled.
        QTimer::singleShot(0, [&] { activated = true; }); // queued after the activation
        while (!activated)
            QCoreApplication::processEvents();
        // ModeSetupCount of 2 confirms that activation ran the second read and grid fill.
        if (program.records.NumCamRecords() != kRecords || program.window.ModeSetupCount != 2)
            state.SkipWithError("the window did not come up with every record");
    }
}
BENCHMARK(BM_StartUpToWindowShown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A program started on the big home folder, on virtual time.
struct StartedProgram {
    // home is declared first, so its files exist before program is built from its path.
    BigHome home;
    test::ScriptedDialogs dialogs;
    test::CountingEventPump events;
    test::VirtualClock clock;
    Program program{ProgramFolder{home.folder.path()}, {dialogs, events, clock}};
};

void BM_FillGrid(benchmark::State& state) {
    StartedProgram p;
    p.program.start({});
    // start runs once before timing; only the refill of the grid is measured.
    for (auto _ : state)
        p.program.FillGrid();
}
BENCHMARK(BM_FillGrid)->Unit(benchmark::kMillisecond);

void BM_ReadSavedRecords(benchmark::State& state) {
    StartedProgram p;
    p.program.start({});
    for (auto _ : state)
        p.program.readSavedRecords();
}
BENCHMARK(BM_ReadSavedRecords)->Unit(benchmark::kMillisecond);

// The record-name width test of a refill, in the window's font.
void BM_FillGridMeasuringInTheWindowFont(benchmark::State& state) {
    StartedProgram p;
    // The window is built on the program before start, so the refills measure names in its font.
    ui::MainWindow window(p.program);
    p.program.start({});
    for (auto _ : state)
        p.program.FillGrid();
}
BENCHMARK(BM_FillGridMeasuringInTheWindowFont)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Offscreen is used only when no platform is already set, so a real display can be chosen from
    // the environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
