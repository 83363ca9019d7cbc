// What the window shows of the graph area: three panels with their scale
// labels and cursor markers, the units labels, the data listing beside the
// graph and the segment labels. The engine writes it; the window shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/canvas.h"

namespace lt {

inline constexpr int kPanelCount = 3;
inline constexpr int kPanelTopTwips = 450;

struct ScaleLabel {
    std::string text;
    bool visible = false;
    double y = 0; // in the panel's scale
};

struct CursorMarker {
    bool visible = false;
    double x = 0; // in the panel's scale; the "+" is centred here
    double y = 0;
};

struct GraphPanel {
    bool visible = false;
    int leftTwips = 0; // within the graph area
    int topTwips = kPanelTopTwips;
    int widthTwips = 0;
    int heightTwips = 0;
    ScaleLabel upperLabel;
    ScaleLabel lowerLabel;
    CursorMarker cursor;
    float PanelStart = 0;
    std::string PanelFirstLine;
};

// The velocity and acceleration view under the lift curves: the same crank
// degrees across, velocity on a scale at its left (in/deg) and acceleration
// on one at its right (in/deg squared), both symmetric about zero.
struct MotionView {
    bool shown = false; // laid out under the panels; the lift curves make room
    ScaleLabel velocityTop;
    ScaleLabel velocityBottom;
    ScaleLabel accelerationTop;
    ScaleLabel accelerationBottom;
    double velocityRange = 0; // the scale's ends, inches per crank degree
    double accelerationRange = 0;
};

// The share of the height under the labels that the view takes when shown.
inline constexpr double kMotionViewShare = 0.38;

struct GraphArea {
    bool visible = false;
    int widthTwips = 10195;
    int heightTwips = 4040;
    std::array<GraphPanel, kPanelCount> panels;
    std::string unitsLabel;
    std::string unitsLabel2;
    bool unitsLabel2Visible = false;
    // "Off", "Ret" and "Adv" (or "Send to Kestrova" in the place of "Adv").
    bool graphButtonsVisible = false;
    MotionView motion;
};

// Where the motion view lies in the graph area, in twips from its top.
struct TwipsBand {
    int top = 0;
    int height = 0;
};
TwipsBand motionViewBand(const GraphArea& area);

// The data listing: a list box of text lines with one selected line. It
// keeps each line's x (the number before its first blank) so that the cursor,
// which follows every point drawn, does not read the whole listing again.
class ListingBox {
  public:
    const std::vector<std::string>& lines() const { return lines_; }
    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    const std::string& line(std::size_t j) const { return lines_[j]; }
    double x(std::size_t j) const { return xs_[j]; }

    void add(std::string line);
    void setLines(std::vector<std::string> lines);
    void clear();
    void eraseFront(std::size_t count);
    // For edits that leave each line's x alone, such as the RPM noise edit,
    // which changes only a later column.
    std::vector<std::string>& linesForColumnEdit() { return lines_; }

    const std::string* selectedLine() const {
        if (ListIndex < 0 || ListIndex >= static_cast<int>(lines_.size()))
            return nullptr;
        return &lines_[static_cast<std::size_t>(ListIndex)];
    }

    int ListIndex = -1; // -1: nothing selected
    std::string columnHeading;
    bool visible = false;

  private:
    std::vector<std::string> lines_;
    std::vector<double> xs_;
};

inline constexpr int kMaxSegments = 100;

struct Segment {
    std::int32_t firstLine = 0;
    float startX = 0;
    std::string recordTime;
};

// Segments of a time-stamped listing; a cam listing is one segment.
struct SegmentTable {
    std::int16_t SegmentCount = 0; // number of segments - 1
    std::array<Segment, kMaxSegments> segments;
    std::int16_t currentSegment = 0;
    int currentColourNumber = 12;

    void reset() {
        SegmentCount = 0;
        segments = {};
    }
};

struct SegmentLabels {
    bool visible = false;
    Rgb colour = colour::LightRed;
    std::array<std::string, 3> texts;
};

} // namespace lt
