/*
 * Unlocks Advanced Mode in two steps. logoMouseDown arms the dialogue on a right-button press. The
 * next logoClick asks for two codes and turns the mode on only when both match.
 */
#include "shell/advanced_mode.h"

#include "core/lenient_parse.h"

namespace lt {

void AdvancedModeDialogue::logoMouseDown(int button) {
    if (button == kRightButton)
        armed_ = true;
}

void AdvancedModeDialogue::logoClick() {
    if (!armed_)
        return;
    const auto first = dialogs_.input({"zip", "", " "});
    // An empty answer leaves the dialogue armed for the next click.
    if (!first || first->empty())
        return;
    if (parseNumber(*first) == codes_.firstAccessCode) {
        const auto second = dialogs_.input({"CO", "", " "});
        if (second && *second == codes_.secondAccessCode) {
            window_.AdvancedMode = 1;
            if (UpdateForm_)
                UpdateForm_();
            dialogs_.show("Advanced Mode");
            if (SwitchToTC_)
                SwitchToTC_();
        }
    }
    // Any non-empty first answer disarms the dialogue, whether or not the codes matched. Another
    // try needs a new right-button press.
    armed_ = false;
}

} // namespace lt
