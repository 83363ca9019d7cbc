// A program run in a temporary home folder with scripted dialogs and virtual time.
#pragma once

#include <string>

#include "core/text_lines.h"
#include "shell/config_file.h"
#include "shell/program.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"

namespace lt::test {

// A saved records file of count records; record r has centerlines 100 + r and 110
// and, when named, the comment "Cam r".
inline std::string dataFileText(int count, bool named = true) {
    LineWriter w;
    w.line("Lobetracker v1.10");
    for (int r = 1; r <= count; ++r) {
        for (int f = 0; f < 40; ++f) {
            if (f == 3)
                w.line(std::to_string(100 + r));
            else if (f == 4)
                w.line("110");
            else if (f == 39)
                w.line("CP000000" + std::to_string(r % 10) + ".txt");
            else
                w.line("");
        }
        w.line(named ? "Cam " + std::to_string(r) : "");
        w.line("~~-9999~~");
    }
    w.line("~~comments~~");
    w.line("Whole file comment");
    w.line("~~-9997~~");
    return w.text();
}

// A screen that notes the tip window's openings.
struct TipWatchingView : HeadlessView {
    std::function<void(StartupTip&)> showTip;
    void showStartupTip(StartupTip& tip) override {
        if (showTip)
            showTip(tip);
    }
};

struct ProgramBench {
    TempFolder home;
    ScriptedDialogs dialogs;
    CountingEventPump events;
    VirtualClock clock;
    Settings stored; // what AFConfig.qmi holds before the start
    Program program{ProgramFolder{home.path()}, {dialogs, events, clock}};
    TipWatchingView view;

    ProgramBench() {
        std::filesystem::create_directories(home / "Lobetrack Files");
        program.attachView(view);
    }

    std::filesystem::path dataFile(const std::string& name) const {
        return home / "Lobetrack Files" / name;
    }
    void writeConfig() { writeAll(home / "AFConfig.qmi", configText(stored)); }
    void writeDataFile(const std::string& name, int count) {
        writeAll(dataFile(name), dataFileText(count));
        stored.DataFilePath = dataFile(name).string(); // line 17 is written from here
    }
    void start(std::vector<std::string> arguments = {}) {
        writeConfig();
        program.start(arguments);
    }
    // Start-up and the window being shown: resize, then activation.
    void startAndShow(std::vector<std::string> arguments = {}) {
        start(std::move(arguments));
        program.resized(program.layout.window.width, program.layout.window.height);
        activate();
    }
    void activate() { program.activated(1400 * 15, 1000 * 15); }
};

} // namespace lt::test
