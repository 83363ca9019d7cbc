// The main window's controls as the logic sees them: place and size in twips,
// caption, visibility. The window layer converts and shows them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace lt {

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const TwipsRect&) const = default;
};

enum class Control {
    Logo,
    ReadDataButton,
    ExportButton,
    GraphButton,
    DisplayLabel,
    DisplayList,
    RecordCommentLabel,
    SaveCommentButton,
    RecordCommentBox,
    FileCommentLabel,
    FileCommentBox,
    GraphArea,
    RecordsGrid,
    DivisionsLabel, // placed inside the graph area
    UnitsLabel2,
    // Live-reading and service controls the cam-profile set-up hides.
    StartButton,
    StopButton,
    TimeLabel,
    StatusLabel,
    Gauges,
    DataListing,
    DataListingHeading,
    CamDataButton,
    PidButton,
    PrintPicture,
    Count
};

struct ControlState {
    std::string caption;
    TwipsRect rect;
    bool visible = true;
    bool enabled = true;
    bool bold = false;
    int fontPoints = 0; // 0: the window's font
};

inline constexpr int kWindowWidth = 10635;
inline constexpr int kWindowMinHeight = 7000;
inline constexpr int kGraphTop = 2000;
inline constexpr int kGraphLeft = 120;
inline constexpr int kGraphMinWidth = 5000;
inline constexpr int kGraphMinHeight = 2000;

struct MainWindowModel {
    // Outer size, caption and menu bar included, as the desktop places windows.
    TwipsRect window{0, 0, kWindowWidth, kWindowMinHeight};
    // Set when the logic moved the window; the window layer moves it and clears this.
    bool moveRequested = false;
    std::array<ControlState, static_cast<std::size_t>(Control::Count)> controls;
    std::vector<std::string> displayItems;
    int displayIndex = -1; // -1: no entry selected

    ControlState& operator[](Control c) { return controls[static_cast<std::size_t>(c)]; }
    const ControlState& operator[](Control c) const {
        return controls[static_cast<std::size_t>(c)];
    }
};

// The controls the cam-profile set-up places, with their captions.
void placeControls(MainWindowModel& model);
// Graph area from the window size (never below 5000 x 2000), the grid exactly over it.
void layOutGraphArea(MainWindowModel& model);
// The smallest window height at which the graph area keeps its minimum.
int requiredWindowHeight();

} // namespace lt
