// A command of lobetracker-cli and what it runs with.
#pragma once

#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/cli/command_options.h"
#include "app/cli/console_dialogs.h"
#include "shell/program.h"
#include "ui/qt_serial_port.h"

namespace lt::cli {

struct CliContext {
    const AppOptions& options;
    Program& program;
    ConsoleDialogs& dialogs;
    std::ostream& out;
    std::ostream& err;
};

// Text files are not opened in a viewer from the command line.
class NoViewer : public Launcher {
  public:
    bool startDetached(const std::string&, const std::vector<std::string>&) override {
        return true;
    }
};

struct CliCommand {
    const char* name;
    const char* usage; // the arguments, for the usage text
    // The arguments run gets are checked against these first.
    CommandOptions options;
    int (*run)(CliContext& context, const std::vector<std::string>& arguments);
};

std::span<const CliCommand> cliCommands();

// Exit status of a command that could not run.
inline constexpr int kCannotRun = 2;

// The value after "--name" in arguments, if present.
std::optional<std::string> optionValue(const std::vector<std::string>& arguments,
                                       const std::string& name);
bool hasFlag(const std::vector<std::string>& arguments, const std::string& name);

// Attaches the logger's serial port (as --port and ComPorts.txt map the port
// numbers) to the program's link; the port lives as long as the returned object.
std::unique_ptr<ui::QtSerialPort> attachLoggerPort(CliContext& context);

// Reads the configuration and points the program at the current data file,
// or at --file PATH.
void loadSettingsAndDataFile(CliContext& context, const std::vector<std::string>& arguments);
// The display choice of --display N, else the configuration's.
int displayChoiceArgument(const CliContext& context, const std::vector<std::string>& arguments);

} // namespace lt::cli
