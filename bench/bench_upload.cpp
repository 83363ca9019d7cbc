// The upload's wall time against lobetracker-sim on a pseudo-terminal,
// divided by its protocol floor: the same upload against the same simulated
// logger on virtual time, where every wait lasts exactly as asked, the
// computer takes no time, and characters come at 1920 a second.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>
#include <ctime>
#include <filesystem>

#include "core/system_clock.h"
#include "link/logger_link.h"
#include "sim/scenario_setup.h"
#include "sim/simulated_serial_port.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_link_client.h"
#include "support/sim_process.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"
#include "ui/qt_event_pump.h"
#include "ui/qt_serial_port.h"

namespace {

using namespace lt;
namespace fs = std::filesystem;

constexpr int kRecords = 10;

// Both runs build a fresh home, so neither upload sees the other's records.
struct Home {
    test::TempFolder folder;
    ProgramFolder program;
    Settings settings;
    WindowState window;
    RecordTable records;
    std::function<void()> beforeRename;
    Home() {
        fs::create_directories(folder / "Cam Profiles");
        fs::create_directories(folder / "Lobetrack Files");
        program.root = folder.path();
        // Selects port 1, which wallSeconds maps to the simulator's pseudo-terminal through
        // commandLine[1].
        settings.ComPort[0] = 1;
    }
};

sim::ClockStart loggerClockNow(const DateTime& now) {
    char time[16], date[16];
    // Two-digit fields: 9:05:03 becomes "09:05:03"; the year keeps only year % 100.
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", now.hour, now.minute,
                  static_cast<int>(now.second));
    std::snprintf(date, sizeof date, "%02d/%02d/%02d", now.month, now.day, now.year % 100);
    return {time, date, false};
}

double floorSeconds(const sim::ScenarioSetup& setup, const DateTime& start) {
    Home home;
    test::ScriptedDialogs dialogs;
    // The virtual clock starts at the same moment the simulated logger's clock was set to, so the
    // clock check sees them agree.
    test::VirtualClock clock(start);
    test::CountingEventPump events;
    test::ScriptedLinkClient client;
    sim::LoggerModel logger(sim::buildScenario(setup));
    sim::SimulatedSerialPort port(logger, clock);
    LoggerLink link(home.settings, home.window, home.records, home.program,
                    {dialogs, events, clock}, home.beforeRename, client);
    link.attachPort(port);
    link.ReadDataFromLogger();
    // The result is virtual seconds, which is only the waits the protocol asked for.
    return clock.elapsed();
}

double wallSeconds(const sim::ScenarioSetup& setup, int& recordsUploaded) {
    Home home;
    test::ScriptedDialogs dialogs;
    SystemClock clock;
    ui::QtEventPump events;
    test::ScriptedLinkClient client;
    // The simulator is given the same record count and clock as the floor run, with the date and
    // time joined by a space.
    test::SimProcess sim({"--records", std::to_string(setup.records), "--clock",
                          setup.clock.date + " " + setup.clock.time});
    PortDeviceSources devices;
    devices.commandLine[1] = sim.device();
    ui::QtSerialPort port(devices);
    LoggerLink link(home.settings, home.window, home.records, home.program,
                    {dialogs, events, clock}, home.beforeRename, client);
    link.attachPort(port);
    // The steady clock times only the upload, not the simulator's start-up or the port set-up.
    const auto begin = std::chrono::steady_clock::now();
    link.ReadDataFromLogger();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
    recordsUploaded = home.records.NumCamRecords();
    return took.count();
}

void BM_UploadWallTimeOverProtocolFloor(benchmark::State& state) {
    double wall = 0, floor = 0;
    int uploaded = 0;
    for (auto _ : state) {
        SystemClock system;
        // One reading of now feeds both the logger's clock and the floor's virtual clock.
        const DateTime now = system.now();
        sim::ScenarioSetup setup;
        setup.records = kRecords;
        setup.clock = loggerClockNow(now);
        floor = floorSeconds(setup, now);
        wall = wallSeconds(setup, uploaded);
        // With manual time, only the wall time is reported as the iteration's time; the floor run
        // is not counted.
        state.SetIterationTime(wall);
    }
    state.counters["wall_s"] = wall;
    state.counters["floor_s"] = floor;
    // For example, a wall time of 12 s over a floor of 10 s gives a ratio of 1.2.
    state.counters["ratio"] = wall / floor;
    state.counters["records"] = uploaded;
}

// A single iteration, because each one runs two whole uploads.
BENCHMARK(BM_UploadWallTimeOverProtocolFloor)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    // QCoreApplication gives the Qt event pump and serial port an event loop without a GUI.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
