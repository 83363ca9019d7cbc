// The calculator's buttons: the action button of each page, "Help", "Cancel"
// and "Print".
#include <cmath>

#include "core/format_pattern.h"
#include "core/lenient_parse.h"
#include "records/calculator_page.h"
#include "records/templates_file.h"

namespace lt {

namespace {

// The print wait processes events and then pauses for one step, about twenty passes in all, so
// that the hidden buttons and the new footer are drawn.
constexpr double kPrintDelaySeconds = 1.0;
constexpr double kPrintWaitStep = 0.05;

// Each text is shown in its own dialog, in this order, when Help is pressed on the templates page.
const char* const kTemplatesHelp[] = {
    "These 'Templates' let you measure what the CAM lobe looks like when measuring the VALVE "
    "motion.\r\r"
    "For example, if you measure .450 valve lift, but the rocker ratio is 1.5 and .000 lash, the "
    "lift at the cam is only .300 (.450 / 1.5).  These inputs also affect the duration measured "
    "at .050 CAM lift (or whatever the Lobetracker is using for the Rated Lift).\r\r"
    "Typically it is easier to measure the profile for pushrod engines at the valve spring "
    "retainer.  However, if you are measuring the CAM (tappet) motion directly, like on the "
    "pushrod, you would use a RAR of 1.0 and a lash of .000.\r\r"
    "If you just want to know cam timing (centerlines), these inputs do not matter.",
    "First you pick which Template Number you want to Edit.  Then you enter/change the Name or "
    "other settings.  When you press Enter or Tab to go to the next entry or to signal you are "
    "done making a change to an input, the table is updated.\r\r"
    "When you have the table looking like you want, click on the Keep Changes button at lower "
    "left and these changes are loaded back to the Lobetracker.",
};

constexpr const char* kPrintPrompt =
    "Enter a comment which will be printed at the bottom of this menu.\r\r"
    "Just press <Enter> or click on OK to enter no comment.  Click on Cancel to cancel printing.";

} // namespace

void CalculatorPage::actionPressed() {
    // A value outside the limits asks whether to close anyway. Only Yes closes, and even then
    // nothing is saved; any other answer leaves the page open.
    if (CalcKind_ != kCalcCRSettings && outputOutsideLimits()) {
        MessageBox box;
        box.text = "Calculated " + definition_.output0Name + " is outside normal limit of " +
                   definition_.output0Low.text + " to " + definition_.output0High.text +
                   ".  Check your inputs as this combination seems quite unusual.\r\r"
                   "Do you still want to close this menu?  (If you answer Yes, you will have to "
                   "re-enter these numbers again.)";
        box.title = " ";
        box.buttons = Buttons::YesNoCancel;
        box.icon = Icon::Question;
        box.defaultButton = 1;
        if (host_.dialogs.message(box) == Answer::Yes)
            close();
        return;
    }
    // The rod ratio is empty only when rod-and-stroke is chosen and the rod or the stroke is not
    // above 0.
    if (CalcKind_ == kCalcCRSettings && output(1).value.empty()) {
        // Kept empty, the rod ratio would read as 0 and spoil every ratio found.
        host_.dialogs.show(kNoRodRatioText);
        return;
    }
    if (CalcKind_ == kCalcTemplates)
        saveTemplates();
    else if (CalcKind_ == kCalcCRSettings)
        keepSettings();
    close();
}

bool CalculatorPage::outputOutsideLimits() {
    const double value = parseNumber(output(0).value);
    // The test is strict, so a value equal to a limit is accepted.
    return value > definition_.output0High.value || value < definition_.output0Low.value;
}

void CalculatorPage::saveTemplates() {
    const std::filesystem::path file = host_.folder.file(kTemplatesFileName);
    // A failed file write is reported, but the logger transfer below still runs.
    if (const std::optional<FileError> error = writeTemplatesFile(file, LoggerTemplates))
        host_.dialogs.show("The templates could not be saved in " + file.string() + ": " +
                           error->description);
    // saveFlag 1 sends only the changed fields to the logger; its return value is not checked.
    host_.TransferTemplates(LoggerTemplates, 1);
}

void CalculatorPage::keepSettings() {
    // These values are forced before recalculate, so chamberVolumeRule always takes the entered
    // volume "40" for output 0.
    input(4).selected = 0;
    input(5).text = "40";
    recalculate();
    std::array<std::string, 13>& stored = host_.settings.CRSettings;
    bool changed = false;
    for (int k = 1; k <= kCalcInputCount; ++k) {
        const CalcInputControl& in = input(k);
        const double value = in.choice ? in.selected : parseNumber(in.text);
        std::string& setting = stored[static_cast<std::size_t>(k)];
        // The comparison is numeric: a stored "1.50" and a typed "1.5" count as unchanged, though
        // the typed text is still stored. Choice inputs compare by list position.
        if (value != parseNumber(setting))
            changed = true;
        setting = in.choice ? std::to_string(in.selected) : in.text;
    }
    // This flag is set when any input's value differs from its stored setting.
    host_.window.CompRatiosStale = changed ? 1 : 0;
    // Slot 0 holds the chamber volume and slot 12 the rod ratio; slots 1 to 11 hold the inputs.
    stored[0] = output(0).value;
    stored[12] = output(1).value;
    // A failed write has told the user; the settings stay for the next save.
    host_.writeSavedRecords();
}

void CalculatorPage::helpPressed() {
    if (CalcKind_ == kCalcTemplates) {
        for (const char* text : kTemplatesHelp)
            host_.dialogs.show(text);
    } else if (CalcKind_ == kCalcCRSettings) {
        host_.showCompRatioHelp();
    } else {
        host_.dialogs.show("No help for this screen.");
    }
}

void CalculatorPage::cancelPressed() {
    close();
}

void CalculatorPage::printPressed() {
    InputBox box{kPrintPrompt, "Printed Comment", " "};
    const std::optional<std::string> comment = host_.dialogs.input(box);
    // Nothing is printed when the box is cancelled or left empty.
    if (!comment || comment->empty())
        return;
    // The buttons are hidden and the footer is added only for the printed image; both are restored
    // after printing.
    model_.buttonsVisible = false;
    model_.footerLines = {"Engine File: " + host_.window.DataFileName + std::string(10, ' ') +
                              formatDateTime(host_.clock.now(), "m/d/yy h:mm am/pm"),
                          *comment};
    view_->showPage();
    // The footer has to be drawn before the window's image is taken.
    for (double waited = 0; waited < kPrintDelaySeconds; waited += kPrintWaitStep) {
        host_.events.processEvents();
        host_.clock.pause(kPrintWaitStep);
    }
    view_->printWindow();
    model_.buttonsVisible = true;
    model_.footerLines.clear();
    view_->showPage();
}

void CalculatorPage::close() {
    // The flag lets the model's reader see that the page is done, and closePage removes the
    // window.
    model_.closed = true;
    view_->closePage();
}

} // namespace lt
