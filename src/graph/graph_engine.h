// The strip-chart drawing engine of the graph area: takes one point at a time
// and draws a segment per trace across three panels, placing the "+" cursor
// on the listing line nearest a click.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/canvas.h"
#include "core/host.h"
#include "graph/gauge_range.h"
#include "graph/graph_model.h"
#include "graph/strip_chart_state.h"
#include "state/settings.h"
#include "state/window_state.h"

namespace lt {

enum class MotionAxis { Velocity, Acceleration };

// One curve of the motion view: its points in crank degrees and in the units
// of its axis; a y that is not a number leaves a gap.
struct MotionTrace {
    std::vector<double> x;
    std::vector<double> y;
    MotionAxis axis = MotionAxis::Velocity;
    Rgb colour;
    LineStyle style = LineStyle::Solid;
};

struct GraphHost {
    Settings& settings;  // StripChartTime, LineThickness, FlowUnits
    WindowState& window; // NumTraces, LaunchedByKestrova
    EventPump& events;
    const Clock& clock;
};

class GraphEngine {
  public:
    GraphEngine(GraphHost host, std::array<Canvas*, kPanelCount> canvases, Canvas& motionCanvas);

    void setCanvases(std::array<Canvas*, kPanelCount> canvases) { canvases_ = canvases; }
    Canvas& canvas(int panel) { return *canvases_.at(static_cast<std::size_t>(panel)); }
    void setMotionCanvas(Canvas& canvas) { motionCanvas_ = &canvas; }
    Canvas& motionCanvas() { return *motionCanvas_; }

    // GaugeMax, GaugeMin and GaugeScale from a graph scale.
    void setGaugeRange(const GaugeRange& range);
    // 0 at or below GaugeMin, 1 above GaugeMax.
    float normalised(double value) const;

    // Draws the point of TraceValueTexts at RecordTime (UseRecordedTime 1) or
    // at the clock, laying the panels out first when StripChartActive is 0.
    void UpdateScreen(std::int16_t& StartOverFlag, double RecordTime, const std::string& LastText1,
                      std::int16_t UseRecordedTime);
    // Lays the panels out for a new graph and starts the traces over.
    void startGraph();

    void DrawGraphCursor(float MousX, float MousY, int Index, int FromListFlag);
    void UpdateSegmentLabels(int TrackMapCursorPt);
    void panelMouseDown(int index, float x, float y);
    void panelClick(int index);
    void dataListingClick();
    void hideCursorMarkers();
    // Draws the traces in the motion view, over its grid, each on its axis's
    // scale; the scales fit the largest values. Lay the view out first
    // (area.motion.shown before the graph starts).
    void drawMotionView(const std::vector<MotionTrace>& traces);

    StripChartState state;
    GraphArea area;
    ListingBox listing;
    SegmentTable segments;
    SegmentLabels segmentLabels;
    std::string readingLog;

  private:
    void layOut();
    void drawPoint(std::int16_t& StartOverFlag, double RecordTime, const std::string& LastText1,
                   std::int16_t UseRecordedTime, bool laidOutNow);
    void moveToNextPanel(std::int16_t UseRecordedTime);
    void drawGrid(int panel);
    void showScaleLabelsOfPanelsInView();
    void trimToOldestPanel();
    int penWidth() const;

    GraphHost host_;
    std::array<Canvas*, kPanelCount> canvases_;
    Canvas* motionCanvas_;
};

// The x of a listing line (the number before its first blank) and the text
// after that blank.
double listingLineX(const std::string& line);
std::string textAfterFirstBlank(const std::string& line);
// The grid's vertical lines from y low to high: dotted grey every 30 degrees,
// dashed black at overlap TDC; the pen is left solid.
void drawDegreeLines(Canvas& surface, double span, double low, double high);

} // namespace lt
