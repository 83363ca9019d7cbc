// The main window's events: resize, activation, keys, close and the tip timer.
#include "shell/program.h"

#include "shell/guarded_step.h"

namespace lt {

void Program::resized(int widthTwips, int heightTwips) {
    layout.window.width = widthTwips;
    layout.window.height = heightTwips;
    // The print picture is hidden and moved 500 twips past the new right edge, out of view.
    skipOnFailure([&] {
        ControlState& print = layout[Control::PrintPicture];
        print.visible = false;
        print.rect.left = widthTwips + 500;
    });
    // The graph area is computed from the window size stored just above, so that size must be
    // recorded first.
    skipOnFailure([&] { layOutGraphArea(layout); });
    skipOnFailure([&] {
        // Only the view that is showing is refreshed: the grid is adjusted when it is visible, and
        // otherwise the graph is redrawn.
        if (layout[Control::RecordsGrid].visible)
            AdjustGrid1();
        else
            view_->redrawGraphSoon();
    });
}

void Program::moved(int leftTwips, int topTwips) {
    layout.window.left = leftTwips;
    layout.window.top = topTwips;
}

void Program::activated(int screenWidthTwips, int screenHeightTwips) {
    if (window.LaunchedByKestrova == 1) {
        // The window is centred from its stored size. Example: a 12000-twip screen and the 10635
        // default width give (12000 - 10635) / 2 = 682. moveRequested asks the window layer to
        // apply it.
        layout.window.left = (screenWidthTwips - layout.window.width) / 2;
        layout.window.top = (screenHeightTwips - layout.window.height) / 2;
        layout.moveRequested = true;
        showKestrovaInstructions();
    }
    SwitchToTC();
}

bool Program::keyPressed(std::string_view key) {
    // A key with no command returns false and is left to the caller.
    const Command* command = commands.forKey(key);
    if (!command)
        return false;
    runCommand(command->name);
    return true;
}

bool Program::closeRequested() {
    // Cleared first, so that the window stays open only when the exit sequence itself sets the
    // value to 1.
    window.CancelExit = 0;
    exitSequence();
    return window.CancelExit != 1;
}

void Program::helpTipTimerTick() {
    if (!tipTimer.running || !startupTip.dueOnTick())
        return;
    host.events.processEvents();
    startupTip.HelpTipIndex = kStartupTipNumber;
    view_->showStartupTip(startupTip);
    tipTimer.disarm();
}

} // namespace lt
