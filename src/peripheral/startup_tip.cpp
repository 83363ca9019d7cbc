/*
 * Lays out the start-up tip window and handles its Help and OK buttons. Whether the tip is due
 * depends on the shared HelpTipStates array: dueOnTick reads slot kStartupTipNumber, and
 * closeWithOk writes slot HelpTipIndex, which starts at the same number.
 */
#include "peripheral/startup_tip.h"

namespace lt {

const char* const kStartupTipText =
    "You can click on 'Options' at the top of this screen, then 'Baseline (comparison) Graph', "
    "then choose 'Use 602 Crate Motor as Baseline', 'Use 604 Crate Motor as Baseline', or "
    "'Choose or Change Baseline Graph'.  Now when you make a graph, what you pick for a Baseline "
    "will also be graphed in black so you can make detailed comparisons.";

const char* const kStartupTipHelpText =
    "This message will not display again until you restart the program just by clicking on "
    "'OK'.\r\r"
    "Click on 'Don't show this again' and then on 'OK' to never show this message again, even "
    "when you restart the program.\r\r"
    "You can restart the displaying of these help tips by clicking on 'Preferences' at the top "
    "of the Main Screen and then clicking on 'Restart Displaying Help Tips'.";

namespace {
// The tip window as every tip starts; tip 2 then makes room for its check box.
constexpr TwipsRect kBaseWindow{0, 0, 5400, 2400};
constexpr TwipsRect kBaseLabel{240, 200, 4700, 800};
constexpr TwipsRect kBaseCheckBox{240, 1050, 3000, 300};
constexpr TwipsRect kBaseOk{1200, 1450, 1100, 375};
constexpr TwipsRect kBaseHelp{3000, 1450, 1100, 375};
// The extra height given to the label and the window, and the distance each control below the
// label moves down.
constexpr int kGrowDown = 800;

TwipsRect movedDown(TwipsRect r) {
    r.top += kGrowDown;
    return r;
}
} // namespace

// Worked example: with the main window at 500, 300, the tip window goes to left 1500, top 2300 and
// measures 5500 by 3200. The label moves to left 440 and gets height 1600. The check box top
// becomes 1850, and both button tops become 2250.
TipWindowModel startupTipLayout(int mainLeft, int mainTop) {
    TipWindowModel tip;
    tip.caption = kStartupTipCaption;
    tip.text = kStartupTipText;
    tip.window = kBaseWindow;
    tip.window.left = mainLeft + 1000;
    tip.window.top = mainTop + 2000;
    tip.checkBoxVisible = true;
    tip.window.width += 100;
    tip.label = kBaseLabel;
    tip.label.left += 200;
    // The label grows by the same amount the controls move down, so its bottom at 1800 stays above
    // the check box top at 1850.
    tip.label.height += kGrowDown;
    tip.checkBox = movedDown(kBaseCheckBox);
    tip.okButton = movedDown(kBaseOk);
    tip.helpButton = movedDown(kBaseHelp);
    tip.window.height += kGrowDown;
    tip.noButtonVisible = false;
    tip.helpButtonVisible = true;
    tip.pointersVisible = false;
    return tip;
}

void StartupTip::help(Dialogs& dialogs) const {
    dialogs.show(kStartupTipHelpText);
}

void StartupTip::closeWithOk(bool dontShowAgain) {
    // Either value is non-zero, so after OK, dueOnTick turns false for as long as this slot keeps
    // its value.
    states_[static_cast<std::size_t>(HelpTipIndex)] =
        dontShowAgain ? kTipNeverAgain : kTipShownThisRun;
}

} // namespace lt
