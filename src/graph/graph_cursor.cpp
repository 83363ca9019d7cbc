// The "+" cursor, the data listing click and the segment labels.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/format_pattern.h"
#include "core/lenient_parse.h"
#include "graph/graph_engine.h"
#include "graph/trace_breakout.h"

namespace lt {

// For "12.5 0.33" this gives 12.5. A line with no blank is read whole, and an empty line gives 0.
double listingLineX(const std::string& line) {
    const auto blank = line.find(' ');
    return parseNumber(blank == std::string::npos ? line : line.substr(0, blank));
}

// For "12.5 0.33 0.4" this gives "0.33 0.4". parseNumber then drops the blanks and stops at the
// second point, reading 0.33.
std::string textAfterFirstBlank(const std::string& line) {
    const auto blank = line.find(' ');
    return blank == std::string::npos ? std::string() : line.substr(blank + 1);
}

// xs_ and lines_ grow together, so x(j) is always the parsed x of line(j).
void ListingBox::add(std::string line) {
    xs_.push_back(listingLineX(line));
    lines_.push_back(std::move(line));
}

void ListingBox::setLines(std::vector<std::string> lines) {
    clear();
    for (std::string& line : lines)
        add(std::move(line));
}

void ListingBox::clear() {
    lines_.clear();
    xs_.clear();
    // Clearing also drops the selection; -1 means no line is selected.
    ListIndex = -1;
}

void ListingBox::eraseFront(std::size_t count) {
    // The count is clamped to the number of lines. ListIndex is not shifted here, so the caller
    // does that.
    count = std::min(count, lines_.size());
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(count));
    xs_.erase(xs_.begin(), xs_.begin() + static_cast<std::ptrdiff_t>(count));
}

void GraphEngine::hideCursorMarkers() {
    for (GraphPanel& panel : area.panels)
        panel.cursor.visible = false;
}

// Only the press position is stored; panelClick later uses it.
void GraphEngine::panelMouseDown(int /*index*/, float x, float y) {
    state.MousX = x;
    state.MousY = y;
}

void GraphEngine::panelClick(int index) {
    DrawGraphCursor(state.MousX, state.MousY, index, 0);
}

void GraphEngine::DrawGraphCursor(float MousX, float /*MousY*/, int Index, int /*FromListFlag*/) {
    // An index outside the panels does nothing.
    if (Index < 0 || Index >= kPanelCount)
        return;
    hideCursorMarkers();
    GraphPanel& panel = area.panels[static_cast<std::size_t>(Index)];
    // The click x is relative to the panel; adding PanelStart gives the x the listing lines use.
    const double target = static_cast<double>(MousX) + panel.PanelStart;
    int nearest = 0;
    double nearestDistance = 100000;
    for (std::size_t j = 0; j < listing.size(); ++j) {
        const double distance = std::abs(listing.x(j) - target);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = static_cast<int>(j);
        }
    }
    // The window does not run the listing click again for this selection:
    // it would end in the same cursor.
    if (!listing.empty())
        listing.ListIndex = nearest;
    // With an empty listing the line is "". The cursor then goes to x = -PanelStart and y =
    // -GaugeMin * GaugeScale.
    const std::string line =
        listing.empty() ? std::string() : listing.line(static_cast<std::size_t>(nearest));
    panel.cursor.x = listingLineX(line) - panel.PanelStart;
    // The y is normalised like normalised(), but without clamping to 0..1.
    panel.cursor.y = (parseNumber(textAfterFirstBlank(line)) - state.GaugeMin) * state.GaugeScale;
    panel.cursor.visible = true;
    BreakoutTempData(line, host_.window.NumTraces, state);
    UpdateSegmentLabels(nearest);
}

void GraphEngine::dataListingClick() {
    const std::string* selected = listing.selectedLine();
    const std::string line = selected ? *selected : std::string();
    const double x = listingLineX(line);
    state.CursorValue = static_cast<float>(x);
    // If no panel's range holds x, for example when x is at or below every start, panel 0 is used.
    int p = 0;
    for (int candidate = 0; candidate < kPanelCount; ++candidate) {
        const float start = area.panels[static_cast<std::size_t>(candidate)].PanelStart;
        const float next = area.panels[static_cast<std::size_t>((candidate + 1) % 3)].PanelStart;
        // A panel holds x when x is past its start and before the next panel's start. If the next
        // start is 0 or smaller, that panel has not begun or has wrapped. With starts 0, 720 and
        // 1440, x = 800 picks panel 1.
        if (x > start && (next < start || next == 0 || x < next)) {
            p = candidate;
            break;
        }
    }
    const float start = area.panels[static_cast<std::size_t>(p)].PanelStart;
    // The x is made relative to the panel because DrawGraphCursor adds PanelStart back.
    state.MousX = static_cast<float>(x - start);
    state.MousY = static_cast<float>((parseNumber(textAfterFirstBlank(line)) - state.GaugeMin) *
                                     state.GaugeScale);
    DrawGraphCursor(state.MousX, state.MousY, p, 1);
}

void GraphEngine::UpdateSegmentLabels(int TrackMapCursorPt) {
    segmentLabels.visible = true;
    int i = 0;
    while (i <= segments.SegmentCount && i + 1 < kMaxSegments &&
           !(TrackMapCursorPt < segments.segments[static_cast<std::size_t>(i + 1)].firstLine))
        ++i;
    // Past the last segment or the table, the labels stay shown with their old texts.
    if (i > segments.SegmentCount || i + 1 >= kMaxSegments)
        return;
    segments.currentSegment = static_cast<std::int16_t>(i);
    // Neighbouring segments alternate colours.
    segmentLabels.colour = i % 2 == 0 ? colour::LightRed : colour::LightBlue;
    const Segment& segment = segments.segments[static_cast<std::size_t>(i)];
    segmentLabels.texts[0] = "Segment:" + std::to_string(i + 1);
    segmentLabels.texts[1] =
        "Segment Time: " + formatNumber(state.CursorValue - segment.startX, "#####0.0");
    segmentLabels.texts[2] = "Record Time: " + segment.recordTime;
}

} // namespace lt
