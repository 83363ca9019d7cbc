// What the calculator window shows: the controls laid out from the definition
// file and their state, which the page's logic changes and the Qt window draws.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "records/calc_definition.h"

namespace lt {

// CalcKind: which page the window opens on.
inline constexpr std::int16_t kCalcTemplates = 6;
inline constexpr std::int16_t kCalcCRSettings = 8;

inline constexpr int kCalcWindowLeftTwips = 5100;
inline constexpr int kCalcWindowTopTwips = 320;

struct CalcOutputControl {
    std::string name;
    std::string value;
    bool visible = false;
};

struct CalcInputControl {
    std::string caption;
    bool choice = false;
    std::vector<std::string> choices;
    int selected = -1; // position in choices, -1 for none
    std::string text;
    CalcLimit high;
    CalcLimit low;
    int group = 0;
    bool visible = false;
    bool enabled = true;
};

struct CalcGroup {
    std::string caption;
    bool visible = false;
};

struct CalculatorModel {
    std::string caption;
    bool noteVisible = false;
    std::string noteCaption;
    int noteLines = 0;
    std::string noteText;
    std::array<CalcOutputControl, kCalcOutputCount> outputs;
    std::array<CalcInputControl, kCalcInputCount + 1> inputs; // input 0 is never shown
    std::array<CalcGroup, 2> groups;
    int lastInput = 0;
    std::string actionCaption = "Use Calc Value";
    // "Stored in Logger" / "Stored in This Computer": which table shows. Only
    // the templates page has them, and it keeps them hidden.
    bool storedOptionsVisible = false;
    bool storedInLogger = true;
    bool tableVisible = false;
    std::vector<std::string> tableLines;
    bool buttonsVisible = true;
    // Shown while the window is printed: the data file and time, the comment.
    std::vector<std::string> footerLines;
    bool closed = false;
};

// The window that shows a page.
class CalculatorView {
  public:
    virtual ~CalculatorView() = default;
    // The model changed: show it now.
    virtual void showPage() = 0;
    virtual void focusInput(int index) = 0;
    // Takes the window's image as it shows now and prints it.
    virtual void printWindow() = 0;
    // The page is done: the window goes.
    virtual void closePage() = 0;
};

} // namespace lt
