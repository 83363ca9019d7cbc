// lobetracker-cli: the program's logic for shop scripts, without a window.
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

#include <iostream>
#include <memory>

#include "app/cli/cli_command.h"
#include "core/home_folder.h"
#include "core/system_clock.h"
#include "shipped_data.h"
#include "ui/qt_event_pump.h"

namespace {

constexpr const char* kGlobalUsage = "lobetracker-cli [--home DIR] [--port N=DEVICE]...";

void printUsage(std::ostream& out) {
    out << "usage: " << kGlobalUsage << " COMMAND [OPTIONS]\n"
        << lt::cliGlobalOptionsHelp() << "commands:\n";
    for (const lt::cli::CliCommand& command : lt::cli::cliCommands())
        out << "  " << command.name << (*command.usage ? " " : "") << command.usage << '\n';
    out << "exit status: 0 done, 1 the command failed, 2 the command could not run\n";
}

const lt::cli::CliCommand* findCommand(const std::string& name) {
    for (const lt::cli::CliCommand& c : lt::cli::cliCommands())
        if (name == c.name)
            return &c;
    return nullptr;
}

// Without a session (cron, ssh) Qt warns that XDG_RUNTIME_DIR is not set and
// picks a folder of its own, which is all we need: scripts read our output,
// so that warning is kept out of it. Everything else Qt says still shows.
void printQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("QStandardPaths: ")))
        return;
    // The offscreen platform of print has no window manager to pass size hints to.
    if (message.startsWith(QStringLiteral("This plugin does not support propagateSizeHints()")))
        return;
    std::cerr << qFormatLogMessage(type, context, message).toLocal8Bit().constData() << '\n';
}

int cannotRun(const std::string& error) {
    std::cerr << "lobetracker-cli: " << error << '\n';
    return lt::cli::kCannotRun;
}

} // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(printQtMessage);
    // Everything on the command line is checked before a file is touched.
    const lt::CommandLine line = lt::parseCliCommandLine({argv + 1, argv + argc});
    switch (line.action) {
    case lt::CommandLine::Action::Fail:
        return cannotRun(line.error);
    case lt::CommandLine::Action::ShowHelp:
        printUsage(std::cout);
        return 0;
    case lt::CommandLine::Action::ShowVersion:
        std::cout << "lobetracker-cli " << lt::programVersion() << '\n';
        return 0;
    case lt::CommandLine::Action::Run:
        break;
    }
    const lt::AppOptions& options = line.options;
    if (options.rest.empty()) {
        printUsage(std::cerr);
        return lt::cli::kCannotRun;
    }
    const lt::cli::CliCommand* command = findCommand(options.rest[0]);
    if (!command) {
        std::cerr << "lobetracker-cli: unknown command \"" << options.rest[0] << "\"\n";
        printUsage(std::cerr);
        return lt::cli::kCannotRun;
    }
    const lt::cli::CheckedArguments checked = lt::cli::checkCommandArguments(
        command->name, command->options, {options.rest.begin() + 1, options.rest.end()});
    if (!checked.error.empty())
        return cannotRun(checked.error);
    if (checked.helpAsked) {
        std::cout << "usage: " << kGlobalUsage << ' ' << command->name
                  << (*command->usage ? " " : "") << command->usage << '\n';
        return 0;
    }
    const std::filesystem::path home = lt::resolveHomeFolder(options.home);
    if (const std::string problem = lt::prepareHomeFolder(home); !problem.empty())
        return cannotRun(problem);

    // Drawing the graph needs fonts, which come with the GUI application, and
    // the printed main window needs widgets. Both draw on the offscreen
    // platform: no display is needed, and none shows a window.
    const std::string name = command->name;
    const bool drawsGraph = name == "graph";
    const bool showsWindow = name == "print";
    if (drawsGraph || showsWindow)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app;
    if (showsWindow)
        app = std::make_unique<QApplication>(argc, argv);
    else if (drawsGraph)
        app = std::make_unique<QGuiApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    const std::string problems = lt::seedHomeFolder(home, lt::shippedData());
    if (!problems.empty())
        std::cerr << problems;

    lt::cli::ConsoleDialogs dialogs(std::cout);
    if (lt::cli::hasFlag(checked.arguments, "--yes"))
        dialogs.answerQuestionsWith(lt::Answer::Yes);
    lt::ui::QtEventPump events;
    lt::SystemClock clock;
    lt::Program program(lt::ProgramFolder{home}, {dialogs, events, clock});
    lt::cli::NoViewer noViewer;
    program.attachLauncher(noViewer);
    lt::cli::CliContext context{options, program, dialogs, std::cout, std::cerr};
    return command->run(context, checked.arguments);
}
