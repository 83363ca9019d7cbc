// Live readings in real time: the program and lobetracker-cli live against
// lobetracker-sim streaming on a pseudo-terminal.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "app/cli/cli_runner.h"
#include "core/system_clock.h"
#include "core/text_lines.h"
#include "shell/program.h"
#include "shell/read_loop_measure.h"
#include "support/scripted_dialogs.h"
#include "support/sim_process.h"
#include "support/temp_folder.h"
#include "ui/qt_event_pump.h"
#include "ui/qt_serial_port.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

// The computer's clock run fast, so that a minute of readings fills the
// chart's three panels of 720 seconds and wraps.
class FastClock : public Clock {
  public:
    // The factor multiplies real elapsed time, so with 60 each real second counts as a minute.
    explicit FastClock(double factor) : factor_(factor) {}
    double secondsSinceMidnight() const override {
        // Only the time of day runs fast, starting at 3600 seconds; now() and pause() use the real
        // clock.
        return 3600 + factor_ * std::chrono::duration<double>(Steady::now() - start_).count();
    }
    DateTime now() const override { return real_.now(); }
    void pause(double seconds) override { real_.pause(seconds); }

  private:
    double factor_;
    Steady::time_point start_ = Steady::now();
    mutable SystemClock real_;
};

TEST(LiveEndToEnd, AMinuteOfReadingsWrapsThePanelsAndIsRecordedWhole) {
    TempFolder home;
    // The folder is made before the Program is built.
    fs::create_directories(home / "Lobetrack Files");
    SimProcess sim({"--log", (home / "sim.log").string()});
    ASSERT_FALSE(sim.device().empty());
    PortDeviceSources devices;
    // Command-line device 1 is the simulator's pseudo-terminal, and ComPort[0] = 1 below selects
    // it.
    devices.commandLine[1] = sim.device();
    ui::QtSerialPort port(devices);

    ScriptedDialogs dialogs;
    ui::QtEventPump events;
    FastClock clock(60);
    Program program(ProgramFolder{home.path()}, {dialogs, events, clock});
    SystemClock realClock;
    // The timeout in cycles is measured against the real clock, so it follows how fast the event
    // loop actually runs rather than the fast clock.
    program.window.ReadTimeoutCycles = measureReadTimeoutCycles(events, realClock);
    program.settings.RecordToFile = 1;
    program.settings.ComPort[0] = 1;
    program.link.attachPort(port);
    std::vector<std::string> taken;
    // Every reading line taken is kept so it can later be compared with the raw file.
    program.live.onLine = [&taken](const std::string& line) { taken.push_back(line); };

    ASSERT_TRUE(program.keyPressed("F1"));
    ASSERT_TRUE(program.live.running()) << dialogs.texts().front();
    GraphEngine& engine = program.engine;
    const auto started = Steady::now();
    auto nextTick = started;
    // Sleeping until a deadline that moves on by kReadingIntervalMs keeps the ticks from drifting.
    // The loop stops at the first wrap, when live reading stops, or after 90 real seconds.
    while (engine.state.PanelsWrapped == 0 && program.live.running() &&
           Steady::now() - started < std::chrono::seconds(90)) {
        nextTick += std::chrono::milliseconds(kReadingIntervalMs);
        std::this_thread::sleep_until(nextTick);
        program.liveReadingTick();
    }
    ASSERT_EQ(engine.state.PanelsWrapped, 1) << taken.size() << " readings";
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.texts().front();
    // After one wrap, panel 1's first line is the oldest reading still shown. The listing and the
    // reading log both start there, so the listing holds fewer lines than were taken.
    const std::string& oldest = engine.area.panels[1].PanelFirstLine;
    ASSERT_FALSE(engine.listing.empty());
    EXPECT_EQ(engine.listing.line(0), oldest);
    EXPECT_LT(engine.listing.size(), taken.size());
    EXPECT_TRUE(engine.readingLog.starts_with(oldest + "\r\n"));

    // "No" answers the Save Data question, yet TempRAW.txt still holds every line that was taken.
    dialogs.answer(Answer::No);
    ASSERT_TRUE(program.keyPressed("F2"));
    EXPECT_EQ(dialogs.messages.back().title, "Save Data?");
    EXPECT_EQ(splitLines(readAll(home / "TCFiles" / "TempRAW.txt")), taken);
    // Readings a few hundred milliseconds apart, each time later than the one before.
    double last = -1;
    for (const std::string& line : taken) {
        // The time is the text before the first blank, and the added "0" gives stod a digit even
        // when that text is empty or starts with a point.
        const double t = std::stod("0" + line.substr(0, line.find(' ')));
        EXPECT_GT(t, last) << line;
        last = t;
    }
}

// Splits on '\n' only, and text after the last '\n' is not counted as a line.
std::vector<std::string> lines(const std::string& out) {
    std::vector<std::string> all;
    std::size_t from = 0;
    for (std::size_t at; (at = out.find('\n', from)) != std::string::npos; from = at + 1)
        all.push_back(out.substr(from, at - from));
    return all;
}

TEST(LiveEndToEnd, TheCliPrintsEachReadingAndWritesTheSameRawFile) {
    TempFolder home;
    SimProcess sim({"--live", "commas"});
    ASSERT_FALSE(sim.device().empty());
    // A three-second run with --raw, whose printed lines must equal the raw file line for line.
    const CliRun run =
        runCli(home.path(), {"--port", "1=" + sim.device(), "live", "--seconds", "3", "--raw"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    const std::vector<std::string> printed = lines(run.out);
    ASSERT_GE(printed.size(), 8u) << run.out;
    EXPECT_EQ(splitLines(readAll(home / "TCFiles" / "TempRAW.txt")), printed);
    // Comma readings are degrees C, listed in F: 0.02 to 0.38 C is above 32 F.
    for (const std::string& line : printed)
        EXPECT_TRUE(line.find("   32.") != std::string::npos) << line;
}

TEST(LiveEndToEnd, CtrlCStopsTheCliCleanly) {
    TempFolder home;
    SimProcess sim({});
    ASSERT_FALSE(sim.device().empty());
    // timeout sends SIGINT after 3 seconds, and --preserve-status passes on the CLI's own exit
    // status, so 0 means it stopped normally after Ctrl+C.
    const CliRun run = runProgram(
        "/usr/bin/timeout", {"--preserve-status", "-s", "INT", "3", LOBETRACKER_CLI, "--home",
                             home.path().string(), "--port", "1=" + sim.device(), "live", "--raw"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    const std::vector<std::string> printed = lines(run.out);
    ASSERT_GE(printed.size(), 5u) << run.out;
    EXPECT_EQ(splitLines(readAll(home / "TCFiles" / "TempRAW.txt")), printed);
}

TEST(LiveEndToEnd, ALoggerThatStopsStreamingEndsTheCliWithAFailure) {
    TempFolder home;
    // The simulator streams for one second and then goes silent, so the CLI must notice before its
    // 20 seconds are up, exit with 1 and say why.
    SimProcess sim({"--live-seconds", "1", "--live-end", "silent"});
    ASSERT_FALSE(sim.device().empty());
    const CliRun run =
        runCli(home.path(), {"--port", "1=" + sim.device(), "live", "--seconds", "20"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("Not receiving data on Com Port 1\n"), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(home / "TCFiles" / "TempRAW.txt")) << "no --raw, no raw file";
}

} // namespace
} // namespace lt::test
