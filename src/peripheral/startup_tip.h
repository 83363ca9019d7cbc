// The start-up tip: the crate-motor baseline hint shown once, two seconds
// after the mode set-up has run often enough, unless the user turned it off.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/host.h"
#include "state/window_layout.h"

namespace lt {

inline constexpr int kStartupTipNumber = 2;
inline constexpr int kStartupTipIntervalMs = 2000;
using HelpTipStates = std::array<std::int16_t, 21>;

inline constexpr std::int16_t kTipNotShown = 0;
inline constexpr std::int16_t kTipShownThisRun = 1;
inline constexpr std::int16_t kTipNeverAgain = 2;

// What the tip window shows, in twips relative to the desktop.
struct TipWindowModel {
    std::string caption;
    std::string text;
    TwipsRect window;
    TwipsRect label;
    TwipsRect checkBox;
    TwipsRect okButton;
    TwipsRect helpButton;
    bool checkBoxVisible = false;
    bool noButtonVisible = true;
    bool helpButtonVisible = true;
    bool pointersVisible = true;
};

// The tip window laid out for tip 2, next to a main window at mainLeft, mainTop.
TipWindowModel startupTipLayout(int mainLeft, int mainTop);

inline constexpr const char* kStartupTipCaption = "Example Crate Motor Cams";
inline constexpr const char* kDontShowAgainCaption = "Don't show this again";
extern const char* const kStartupTipText;
extern const char* const kStartupTipHelpText;

// The tip timer: armed by the mode set-up, disarmed once the tip was shown.
struct TipTimer {
    bool running = false;
    int intervalMs = 0;

    void start(int ms) {
        intervalMs = ms;
        running = true;
    }
    void disarm() {
        intervalMs = 0;
        running = false;
    }
};

class StartupTip {
  public:
    explicit StartupTip(HelpTipStates& states) : states_(states) {}

    // A tick shows the tip only while its state is 0; otherwise the timer keeps ticking.
    bool dueOnTick() const { return states_[kStartupTipNumber] == kTipNotShown; }
    void help(Dialogs& dialogs) const;
    void closeWithOk(bool dontShowAgain);

    std::int16_t HelpTipIndex = kStartupTipNumber;

  private:
    HelpTipStates& states_;
};

} // namespace lt
