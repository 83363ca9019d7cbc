// What both programs take from their command line, read with Qt's
// QCommandLineParser before any application object exists, so that --help,
// --version and a mistyped option never need a display or a home folder.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lt {

struct AppOptions {
    std::optional<std::string> home;
    std::map<int, std::string> portDevices; // --port N=DEVICE
    // The window program: the arguments holding "/ELB". The command-line
    // tool: COMMAND and everything after it.
    std::vector<std::string> rest;
};

struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Fail };
    Action action = Action::Run;
    AppOptions options;
    std::string error; // with Fail: what is wrong, one line
};

// lobetracker [--home DIR] [--port N=DEVICE]... [/ELB]: "/ELB" counts
// anywhere, also inside a longer argument, except in the value of an option.
CommandLine parseWindowCommandLine(const std::vector<std::string>& arguments);
std::string windowUsage();

// lobetracker-cli [--home DIR] [--port N=DEVICE]... COMMAND [OPTIONS]: the
// options after COMMAND are the command's own.
CommandLine parseCliCommandLine(const std::vector<std::string>& arguments);
// The global options, one line each, for the tool's usage text.
std::string cliGlobalOptionsHelp();

// The project version the programs were built as.
std::string programVersion();

} // namespace lt
