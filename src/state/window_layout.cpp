/*
 * Fills the main window model for the cam-profile set-up. placeControls writes fixed captions,
 * twips rectangles and fonts, and layOutGraphArea sizes the graph area from the stored window
 * size, with the records grid laid exactly over it. requiredWindowHeight gives the height the
 * window needs for the graph to keep its minimum. Only the model changes here; the window layer
 * shows it.
 */
#include "state/window_layout.h"

#include <algorithm>

namespace lt {

namespace {

void place(MainWindowModel& model, Control c, std::string caption, TwipsRect rect,
           bool bold = false, int fontPoints = 0) {
    // Caption, rectangle, weight and font are overwritten, while visible and enabled keep their
    // current values.
    ControlState& control = model[c];
    control.caption = std::move(caption);
    control.rect = rect;
    control.bold = bold;
    control.fontPoints = fontPoints;
}

constexpr int kSmallFont = 8;
constexpr int kLabelHeight = 195;
constexpr int kListHeight = 315;

} // namespace

void placeControls(MainWindowModel& model) {
    place(model, Control::Logo, "", {8640, 120, 1660, 1660});
    place(model, Control::ReadDataButton, "Read Data from Logger", {200, 100, 2600, 300}, true);
    place(model, Control::ExportButton, "Export Data To Notepad", {200, 640, 2600, 300});
    place(model, Control::GraphButton, "Graph Profile", {200, 1000, 2600, 300}, true);
    place(model, Control::DisplayLabel, "Display", {200, 1500, 700, kLabelHeight}, false,
          kSmallFont);
    place(model, Control::DisplayList, "", {1000, 1500, 1800, kListHeight});
    place(model, Control::RecordCommentLabel, "Comments for Selected Record",
          {3000, 45, 4500, kLabelHeight}, true, kSmallFont);
    // Right-aligned at 7500, the right edge of the comment box (3000 + 4500), so that the button
    // ends where the box ends.
    place(model, Control::SaveCommentButton, "Save Comment", {7500 - 1335, 15, 1335, 255});
    place(model, Control::RecordCommentBox, "", {3000, 240, 4500, 700});
    place(model, Control::FileCommentLabel, "Comments for Entire Data File",
          {3000, 1040, 5000, kLabelHeight}, false, kSmallFont);
    place(model, Control::FileCommentBox, "", {3000, 1240, 4500, 700});
    place(model, Control::DivisionsLabel, "Divisions are 30 Crank Deg", {4920, 0, 2655, 450});
}

void layOutGraphArea(MainWindowModel& model) {
    TwipsRect graph{kGraphLeft, kGraphTop, 0, 0};
    // Example: a 10635 x 7000 window gives 10195 wide and 7000 - 2000 - 960 = 4040 high. In a
    // smaller window the graph keeps 5000 x 2000 and can extend past the window.
    graph.width = std::max(model.window.width - 440, kGraphMinWidth);
    graph.height = std::max(model.window.height - kGraphTop - 960, kGraphMinHeight);
    model[Control::GraphArea].rect = graph;
    model[Control::RecordsGrid].rect = graph;
}

// With the shown constants, 2000 + 2000 + 1000 = 5000 is below 7000, so the function returns 7000.
int requiredWindowHeight() {
    // Measured with the graph area at its minimum: against its current height
    // (window height - 2960) the window would grow by 40 twips at every set-up.
    return std::max(kWindowMinHeight, kGraphTop + kGraphMinHeight + 1000);
}

} // namespace lt
