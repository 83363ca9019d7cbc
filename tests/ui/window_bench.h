// A program in a fresh home folder with its main window, on virtual time and
// scripted dialogs; a test writes its files, then starts it.
#pragma once

#include <filesystem>
#include <memory>

#include "shell/config_file.h"
#include "shell/program.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"
#include "ui/main_window.h"

namespace lt::test {

struct WindowBench {
    TempFolder home;
    ScriptedDialogs dialogs;
    CountingEventPump events;
    VirtualClock clock;
    Program program{ProgramFolder{home.path()}, {dialogs, events, clock}};
    std::unique_ptr<ui::MainWindow> window;

    // Starts the program with `stored` as its AFConfig.qmi.
    void startWith(Settings stored) {
        writeAll(home / "AFConfig.qmi", configText(stored));
        start();
    }
    void start() {
        window = std::make_unique<ui::MainWindow>(program);
        program.start({});
        window->refresh();
    }
    ui::MainWindowControls& controls() { return window->controls(); }
};

} // namespace lt::test
