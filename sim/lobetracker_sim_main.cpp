// lobetracker-sim: a simulated logger on a pseudo-terminal. Prints the
// device path as its first line, then serves until interrupted.
#include <csignal>
#include <ctime>
#include <fstream>
#include <iostream>
#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include "sim/pty_server.h"
#include "sim/scenario_setup.h"

namespace {

using lt::sim::ScenarioSetup;

// This text is printed ahead of scenarioOptionsHelp(), which describes the remaining options.
const char* kUsage =
    "usage: lobetracker-sim [--scenario FILE] [--log FILE] [options]\n"
    "Serves a simulated Logvane Micro on a pseudo-terminal and prints its device path.\n"
    "A scenario file holds the same options, one a line (\"#\" starts a comment).\n"
    "Options:\n"
    "  -h, --help  prints this text\n"
    "  --version   prints the program's version\n";

// ok reports only whether the file could be opened; the content comes back as raw bytes.
std::string readFile(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The simulated logger starts at the computer's local time, in the logger's own time and date
// texts, and not lost.
lt::sim::ClockStart computerClock() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char time[16], date[16];
    std::strftime(time, sizeof time, "%H:%M:%S", &local);
    std::strftime(date, sizeof date, "%m/%d/%y", &local);
    return {time, date, false};
}

// Fills the setup from the command line; returns the exit code when the
// program should end at once, -1 otherwise.
int parseArguments(int argc, char** argv, ScenarioSetup& setup, std::string& logPath) {
    // The computer clock is set before any option, so a scenario file or an option can replace it.
    setup.clock = computerClock();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Help and version end the program wherever they appear; an error in an earlier argument
        // still ends it first with 2.
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage << lt::sim::scenarioOptionsHelp();
            return 0;
        }
        if (arg == "--version") {
            std::cout << "lobetracker-sim " << LOBETRACKER_VERSION << "\n";
            return 0;
        }
        if (arg.rfind("--", 0) != 0) {
            std::cerr << "lobetracker-sim: unexpected argument " << arg << "\n";
            return 2;
        }
        std::string name = arg.substr(2), value;
        // --scenario and --log always take a value; any other name takes one unless isScenarioFlag
        // calls it a flag, and applyScenarioOption then judges the name.
        bool takesValue = name == "scenario" || name == "log" || !lt::sim::isScenarioFlag(name);
        if (takesValue) {
            if (i + 1 >= argc) {
                std::cerr << "lobetracker-sim: " << arg << " needs a value\n";
                return 2;
            }
            value = argv[++i];
        }
        std::string error;
        // Options take effect in command-line order, so a later option or scenario file is applied
        // after what an earlier one set.
        if (name == "log") {
            logPath = value;
        } else if (name == "scenario") {
            bool ok = false;
            std::string text = readFile(value, ok);
            error = ok ? lt::sim::applyScenarioText(setup, text) : "cannot read " + value;
        } else {
            error = lt::sim::applyScenarioOption(setup, name, value);
        }
        if (!error.empty()) {
            std::cerr << "lobetracker-sim: " << error << "\n";
            return 2;
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    ScenarioSetup setup;
    std::string logPath;
    // -1 means carry on; 0 (help, version) or 2 (bad arguments) is the exit code.
    int code = parseArguments(argc, argv, setup, logPath);
    if (code >= 0)
        return code;

    std::ofstream log;
    // The log is opened and truncated before the server starts, so an unwritable path fails before
    // any terminal opens; without --log the server gets a null log.
    if (!logPath.empty()) {
        log.open(logPath, std::ios::binary | std::ios::trunc);
        if (!log) {
            std::cerr << "lobetracker-sim: cannot write " << logPath << "\n";
            return 1;
        }
    }
    lt::sim::LoggerModel logger(lt::sim::buildScenario(setup));
    lt::sim::PtyServer server(logger, logPath.empty() ? nullptr : &log);
    if (auto error = server.open()) {
        std::cerr << "lobetracker-sim: " << *error << "\n";
        return 1;
    }
    // Signals arrive through a descriptor, so stopping needs no global flag.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    // The signals are blocked first so they stay pending for signalfd instead of ending the
    // process by their default action.
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    int signalFd = signalfd(-1, &signals, SFD_NONBLOCK);

    // std::endl flushes, so a program reading this output gets the device path before serving
    // begins.
    std::cout << server.devicePath() << std::endl;
    server.run([signalFd] {
        // A zero timeout keeps the check from blocking; it is true only once one of the three
        // signals is pending.
        pollfd p{signalFd, POLLIN, 0};
        return poll(&p, 1, 0) > 0;
    });
    close(signalFd);
    return 0;
}
