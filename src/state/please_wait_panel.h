// The main window's "Please Wait" panel: one bold label in a small frame,
// shown while a long operation keeps the user waiting.
#pragma once

#include <string>

namespace lt {

struct PleaseWaitPanel {
    bool visible = false;
    std::string label;
    int backColour = 15;
    int labelBackColour = 15;
};

} // namespace lt
