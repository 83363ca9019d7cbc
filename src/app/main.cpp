// lobetracker: the window program.
#include <QApplication>

#include <iostream>

#include "app/app_options.h"
#include "core/home_folder.h"
#include "core/system_clock.h"
#include "shell/program.h"
#include "shipped_data.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_event_pump.h"
#include "ui/qt_serial_port.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lobetracker"));

    std::vector<std::string> arguments(argv + 1, argv + argc);
    const lt::AppOptions options = lt::parseAppOptions(arguments);
    if (!options.error.empty()) {
        std::cerr << "lobetracker: " << options.error << "\n"
                  << "usage: lobetracker [--home DIR] [--port N=DEVICE] [/ELB]\n";
        return 2;
    }

    const std::filesystem::path home = lt::resolveHomeFolder(options.home);
    const std::string problems = lt::seedHomeFolder(home, lt::shippedData());
    if (!problems.empty())
        std::cerr << problems;

    lt::ui::QtDialogs dialogs;
    lt::ui::QtEventPump events;
    lt::SystemClock clock;
    lt::Program program(lt::ProgramFolder{home}, {dialogs, events, clock});
    lt::ui::QtSerialPort serialPort(lt::ui::discoverPortDevices(options.portDevices, home));
    program.link.attachPort(serialPort);
    // The window comes first: its font measures the record names the start-up fills in.
    lt::ui::MainWindow window(program);
    dialogs.setParent(&window);
    program.start(options.rest);
    window.refresh();
    window.show(); // the resize and then the activation handler follow
    return QApplication::exec();
}
