// lobetracker: the window program.
#include <QApplication>
#include <QIcon>

#include <iostream>

#include "app/app_options.h"
#include "core/home_folder.h"
#include "core/system_clock.h"
#include "shell/program.h"
#include "shipped_data.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_event_pump.h"
#include "ui/qt_launcher.h"
#include "ui/qt_serial_port.h"

int main(int argc, char* argv[]) {
    // The command line and the home folder are settled before the window
    // system is asked for anything: --help needs no display.
    const lt::CommandLine line = lt::parseWindowCommandLine({argv + 1, argv + argc});
    switch (line.action) {
    case lt::CommandLine::Action::Fail:
        std::cerr << "lobetracker: " << line.error << '\n' << lt::windowUsage();
        return 2;
    case lt::CommandLine::Action::ShowHelp:
        std::cout << lt::windowUsage();
        return 0;
    case lt::CommandLine::Action::ShowVersion:
        std::cout << "lobetracker " << lt::programVersion() << '\n';
        return 0;
    case lt::CommandLine::Action::Run:
        break;
    }
    const lt::AppOptions& options = line.options;
    const std::filesystem::path home = lt::resolveHomeFolder(options.home);
    if (const std::string problem = lt::prepareHomeFolder(home); !problem.empty()) {
        std::cerr << "lobetracker: " << problem << '\n';
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lobetracker"));
    QApplication::setApplicationVersion(QString::fromStdString(lt::programVersion()));
    // The installed desktop entry and icon; without them, Qt's default icon.
    QApplication::setDesktopFileName(QStringLiteral(LOBETRACKER_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("lobetracker")));
    const std::string problems = lt::seedHomeFolder(home, lt::shippedData());
    if (!problems.empty())
        std::cerr << problems;

    lt::ui::QtDialogs dialogs;
    lt::ui::QtEventPump events;
    lt::SystemClock clock;
    lt::Program program(lt::ProgramFolder{home}, {dialogs, events, clock});
    lt::ui::QtSerialPort serialPort(lt::ui::discoverPortDevices(options.portDevices, home));
    program.link.attachPort(serialPort);
    lt::ui::QtLauncher viewers;
    program.attachLauncher(viewers);
    // The window comes first: its font measures the record names the start-up fills in.
    lt::ui::MainWindow window(program);
    dialogs.setParent(&window);
    program.start(options.rest);
    window.refresh();
    window.show(); // the resize and then the activation handler follow
    return QApplication::exec();
}
