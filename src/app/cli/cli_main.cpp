// lobetracker-cli: the program's logic for shop scripts, without a window.
#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <iostream>
#include <memory>

#include "app/cli/cli_command.h"
#include "core/home_folder.h"
#include "core/system_clock.h"
#include "shipped_data.h"
#include "ui/qt_event_pump.h"

namespace {

void printUsage(std::ostream& out) {
    out << "usage: lobetracker-cli [--home DIR] [--port N=DEVICE] COMMAND [OPTIONS]\ncommands:\n";
    for (const lt::cli::CliCommand& command : lt::cli::cliCommands())
        out << "  " << command.name << (*command.usage ? " " : "") << command.usage << '\n';
}

} // namespace

int main(int argc, char* argv[]) {
    // Drawing the graph needs fonts, which come with the GUI application; on
    // the offscreen platform it needs no display.
    const bool drawsGraph = std::find(argv + 1, argv + argc, std::string("graph")) != argv + argc;
    if (drawsGraph)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app = drawsGraph
                                                ? std::make_unique<QGuiApplication>(argc, argv)
                                                : std::make_unique<QCoreApplication>(argc, argv);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const lt::AppOptions options = lt::parseAppOptions(arguments);
    if (!options.error.empty()) {
        std::cerr << "lobetracker-cli: " << options.error << '\n';
        return lt::cli::kCannotRun;
    }
    if (options.rest.empty() || options.rest[0] == "--help" || options.rest[0] == "-h") {
        printUsage(options.rest.empty() ? std::cerr : std::cout);
        return options.rest.empty() ? lt::cli::kCannotRun : 0;
    }

    const std::string& name = options.rest[0];
    const lt::cli::CliCommand* command = nullptr;
    for (const lt::cli::CliCommand& c : lt::cli::cliCommands())
        if (name == c.name)
            command = &c;
    if (!command) {
        std::cerr << "lobetracker-cli: unknown command \"" << name << "\"\n";
        printUsage(std::cerr);
        return lt::cli::kCannotRun;
    }

    const std::filesystem::path home = lt::resolveHomeFolder(options.home);
    const std::string problems = lt::seedHomeFolder(home, lt::shippedData());
    if (!problems.empty())
        std::cerr << problems;

    lt::cli::ConsoleDialogs dialogs(std::cout);
    if (lt::cli::hasFlag(options.rest, "--yes"))
        dialogs.answerQuestionsWith(lt::Answer::Yes);
    lt::ui::QtEventPump events;
    lt::SystemClock clock;
    lt::Program program(lt::ProgramFolder{home}, {dialogs, events, clock});
    lt::cli::CliContext context{options, program, dialogs, std::cout, std::cerr};
    const std::vector<std::string> commandArguments(options.rest.begin() + 1, options.rest.end());
    return command->run(context, commandArguments);
}
