// The main window's events: resize, activation, keys, close and the tip timer.
#include "shell/program.h"

#include "shell/guarded_step.h"

namespace lt {

void Program::resized(int widthTwips, int heightTwips) {
    layout.window.width = widthTwips;
    layout.window.height = heightTwips;
    skipOnFailure([&] {
        ControlState& print = layout[Control::PrintPicture];
        print.visible = false;
        print.rect.left = widthTwips + 500;
    });
    skipOnFailure([&] { layOutGraphArea(layout); });
    skipOnFailure([&] {
        if (layout[Control::RecordsGrid].visible)
            AdjustGrid1();
        else if (hooks.redrawGraph)
            hooks.redrawGraph();
    });
}

void Program::moved(int leftTwips, int topTwips) {
    layout.window.left = leftTwips;
    layout.window.top = topTwips;
}

void Program::activated(int screenWidthTwips, int screenHeightTwips) {
    if (window.LaunchedByKestrova == 1) {
        layout.window.left = (screenWidthTwips - layout.window.width) / 2;
        layout.window.top = (screenHeightTwips - layout.window.height) / 2;
        layout.moveRequested = true;
        showKestrovaInstructions();
    }
    SwitchToTC();
}

bool Program::keyDown(WindowKey key) {
    switch (key) {
    case WindowKey::F1:
        if (hooks.startLiveReadings)
            hooks.startLiveReadings();
        return true;
    case WindowKey::F2:
        if (hooks.stopLiveReadings)
            hooks.stopLiveReadings();
        return true;
    case WindowKey::Other:
        break;
    }
    return false;
}

bool Program::closeRequested() {
    window.CancelExit = 0;
    exitSequence();
    return window.CancelExit != 1;
}

void Program::helpTipTimerTick() {
    if (!tipTimer.running || !startupTip.dueOnTick())
        return;
    host.events.processEvents();
    startupTip.HelpTipIndex = kStartupTipNumber;
    if (hooks.showStartupTip)
        hooks.showStartupTip(startupTip);
    tipTimer.disarm();
}

} // namespace lt
