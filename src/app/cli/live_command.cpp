// live: live readings on the logger's port, each listing line printed as it
// is taken, until --seconds S have passed or Ctrl+C; --raw also writes
// TCFiles/TempRAW.txt as the window does.
#include <chrono>
#include <csignal>
#include <thread>

#include "app/cli/cli_command.h"
#include "shell/read_loop_measure.h"

namespace lt::cli {

namespace {

// Ctrl+C is held back while readings run and looked for between readings, so
// a read in progress finishes and the raw file is closed as after F2.
class HeldInterrupt {
  public:
    HeldInterrupt() {
        sigemptyset(&set_);
        sigaddset(&set_, SIGINT);
        sigaddset(&set_, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &set_, &previous_);
    }
    ~HeldInterrupt() {
        // Taken, so that unblocking does not end the program after all.
        pending();
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    HeldInterrupt(const HeldInterrupt&) = delete;
    HeldInterrupt& operator=(const HeldInterrupt&) = delete;

    bool pending() {
        const timespec now{0, 0};
        return sigtimedwait(&set_, nullptr, &now) > 0;
    }

  private:
    sigset_t set_{};
    sigset_t previous_{};
};

} // namespace

int runLive(CliContext& context, const std::vector<std::string>& arguments) {
    Program& program = context.program;
    program.readConfig();
    program.settings.RecordToFile = hasFlag(arguments, "--raw") ? 1 : 0;
    program.window.ReadTimeoutCycles =
        measureReadTimeoutCycles(program.host.events, program.host.clock);
    const auto port = attachLoggerPort(context);
    program.live.onLine = [&context](const std::string& line) { context.out << line << std::endl; };
    std::optional<double> seconds;
    if (const auto value = optionValue(arguments, "--seconds"))
        seconds = strictNumber(*value);

    HeldInterrupt interrupt;
    using Steady = std::chrono::steady_clock;
    const auto start = Steady::now();
    const auto interval = std::chrono::milliseconds(kReadingIntervalMs);
    program.runCommand("StartLiveReadings");
    bool interrupted = false;
    auto nextTick = Steady::now();
    while (program.live.running()) {
        if ((interrupted = interrupt.pending()))
            break;
        if (seconds && std::chrono::duration<double>(Steady::now() - start).count() >= *seconds)
            break;
        nextTick += interval;
        std::this_thread::sleep_until(nextTick);
        if (Steady::now() > nextTick) // a read took longer than a tick: no catching up
            nextTick = Steady::now();
        program.liveReadingTick();
    }
    const bool stoppedByItself = !program.live.running();
    // Nothing to review in a viewer from the command line.
    program.window.DataChanged = 0;
    program.runCommand("StopLiveReadings");
    if (program.live.rawFileFailed())
        return 1;
    return stoppedByItself && !interrupted ? 1 : 0;
}

} // namespace lt::cli
