// The hidden Advanced Mode: a right-button press on the logo arms it, the
// next click on the logo asks for the two access codes.
#pragma once

#include <cstdint>
#include <functional>

#include "core/host.h"
#include "shell/service_settings.h"
#include "state/window_state.h"

namespace lt {

inline constexpr int kRightButton = 2;

class AdvancedModeDialogue {
  public:
    // SwitchToTC runs once the mode is on: the mode's buttons come with the set-up.
    AdvancedModeDialogue(WindowState& window, Dialogs& dialogs, ServiceSettings codes,
                         std::function<void()> UpdateForm, std::function<void()> SwitchToTC = {})
        : window_(window), dialogs_(dialogs), codes_(std::move(codes)),
          UpdateForm_(std::move(UpdateForm)), SwitchToTC_(std::move(SwitchToTC)) {}

    // The codes as the home folder keeps them.
    void setCodes(ServiceSettings codes) { codes_ = std::move(codes); }
    void logoMouseDown(int button);
    void logoClick();
    bool armed() const { return armed_; }

  private:
    WindowState& window_;
    Dialogs& dialogs_;
    ServiceSettings codes_;
    std::function<void()> UpdateForm_;
    std::function<void()> SwitchToTC_;
    bool armed_ = false;
};

} // namespace lt
