/*
 * Draws a strip chart across three panels of the graph area, one point per trace per call.
 * UpdateScreen lays the panels out once per chart; drawPoint then normalises each trace's text
 * value to 0..1 and draws from the trace's last point at an x taken from the record time or the
 * clock. When x passes StripChartTime, moveToNextPanel moves on to the next panel and, after the
 * third, wraps and rearranges the panels' left offsets. After a wrap it also trims the reading log
 * and listing to what the oldest panel shows. startGraph must run first.
 */
#include "graph/graph_engine.h"

#include <cmath>

#include "core/lenient_parse.h"
#include "core/number_text.h"

namespace lt {

namespace {
constexpr double kGridStep = 30;
constexpr double kGridFirstX = 0.1;
constexpr float kScaleLabelY = 0.15f;

// The lift curves end above the motion view when it shows: their scale spans
// the panel's height less the view.
double liftScaleStretch(const GraphArea& area) {
    if (!area.motion.shown)
        return 1;
    const int liftHeight = motionViewBand(area).top - kPanelTopTwips;
    return liftHeight > 0 ? static_cast<double>(area.heightTwips) / liftHeight : 1;
}
} // namespace

GraphEngine::GraphEngine(GraphHost host, std::array<Canvas*, kPanelCount> canvases,
                         Canvas& motionCanvas)
    : host_(host), canvases_(canvases), motionCanvas_(&motionCanvas) {}

void GraphEngine::setGaugeRange(const GaugeRange& range) {
    state.GaugeMax = range.GraphScaleMax;
    state.GaugeMin = range.GraphScaleMin;
    // With the default range of -0.1 to 1.0, the scale is 1/1.1, so a value of 0.45 maps to 0.5.
    state.GaugeScale = 1.0 / (state.GaugeMax - state.GaugeMin);
}

float GraphEngine::normalised(double value) const {
    // The low end is inclusive and the high end exclusive: GaugeMin gives 0, and 1.2 gives 1 on
    // the default range.
    if (value <= state.GaugeMin)
        return 0;
    if (value > state.GaugeMax)
        return 1;
    return static_cast<float>((value - state.GaugeMin) * state.GaugeScale);
}

int GraphEngine::penWidth() const {
    // LineThickness 1 gives pen width 2, 2 gives 4, and anything else gives 1.
    switch (host_.settings.LineThickness) {
    case 1:
        return 2;
    case 2:
        return 4;
    default:
        return 1;
    }
}

void GraphEngine::startGraph() {
    // With DoingStripChart 2 and StripChartActive 0, UpdateScreen lays out. drawPoint then only
    // fills the readings, sets DoingStripChart to 1 and raises the start-over flag, which is not
    // used here.
    state.DoingStripChart = 2;
    state.RecordedPanelOffset = 0;
    state.StripChartActive = 0;
    std::int16_t startOver = 0;
    UpdateScreen(startOver, 0, {}, 1);
    state.resetTraces();
    state.DoingStripChart = 1;
}

void GraphEngine::UpdateScreen(std::int16_t& StartOverFlag, double RecordTime,
                               const std::string& LastText1, std::int16_t UseRecordedTime) {
    // layOut sets StripChartActive to 1, so later calls only draw.
    const bool layOutNow = state.StripChartActive == 0 && state.DoingStripChart > 0;
    if (layOutNow)
        layOut();
    drawPoint(StartOverFlag, RecordTime, LastText1, UseRecordedTime, layOutNow);
}

void GraphEngine::layOut() {
    Settings& settings = host_.settings;
    area.visible = true;
    for (int e = 0; e < kPanelCount; ++e) {
        GraphPanel& panel = area.panels[static_cast<std::size_t>(e)];
        panel.widthTwips = area.widthTwips;
        panel.heightTwips = area.heightTwips;
        panel.leftTwips = e * area.widthTwips;
        panel.lowerLabel.y = kScaleLabelY;
    }
    // Every layout sets the span to 720, overwriting the stored setting.
    settings.StripChartTime = 720;
    for (int e = 0; e < kPanelCount; ++e) {
        if (settings.StripChartTime < 1 || settings.StripChartTime > 1500)
            settings.StripChartTime = 15;
        GraphPanel& panel = area.panels[static_cast<std::size_t>(e)];
        panel.visible = true;
        Canvas& surface = canvas(e);
        // With BaselinePass 2, the canvases keep what they show and the new drawing goes over it.
        if (state.BaselinePass != 2)
            surface.clear();
        surface.setScale(0, 1.05, settings.StripChartTime, -1.1 * liftScaleStretch(area));
        panel.upperLabel.text = trimmedNumberText(state.GaugeMax);
        panel.lowerLabel.text = trimmedNumberText(state.GaugeMin);
        state.CurrentPanel = static_cast<std::int16_t>(e);
        drawGrid(e);
        showScaleLabelsOfPanelsInView();
    }
    area.unitsLabel = settings.FlowUnits;
    area.unitsLabel2 = "A/F2";
    state.CurrentPanel = 0;
    // The pending flag makes the next drawPoint store its LastText1 as panel 0's first line.
    state.NewPanelPending = 1;
    // ClockAtStart anchors the PanelStart of later panels; ClockAtPanelStart anchors x within the
    // current panel.
    state.ClockAtStart = state.ClockAtPanelStart =
        static_cast<float>(host_.clock.secondsSinceMidnight());
    if (host_.window.LaunchedByKestrova == 0)
        area.graphButtonsVisible = true;
    state.StripChartActive = 1;
}

void GraphEngine::drawPoint(std::int16_t& StartOverFlag, double RecordTime,
                            const std::string& LastText1, std::int16_t UseRecordedTime,
                            bool laidOutNow) {
    GraphPanel& current = area.panels[static_cast<std::size_t>(state.CurrentPanel)];
    // The first line drawn on a panel is what trimToOldestPanel later looks for.
    if (state.NewPanelPending == 1) {
        current.PanelFirstLine = LastText1;
        state.NewPanelPending = 0;
    }
    const int traces = std::min<int>(host_.window.NumTraces, kMaxTraces);
    // GaugeReadingArray keeps the raw values, and CurY keeps the values clamped to 0..1.
    for (int i = 0; i < traces; ++i)
        state.GaugeReadingArray[static_cast<std::size_t>(i)] =
            static_cast<float>(parseNumber(state.TraceValueTexts[static_cast<std::size_t>(i)]));
    for (int i = 0; i < traces; ++i)
        state.CurY[static_cast<std::size_t>(i)] =
            normalised(parseNumber(state.TraceValueTexts[static_cast<std::size_t>(i)]));
    // The start-over pass stops after the readings, with nothing drawn.
    if (state.DoingStripChart == 2) {
        state.DoingStripChart = 1;
        StartOverFlag = 1;
        return;
    }
    if (state.DoingStripChart == 0)
        return;

    if (UseRecordedTime == 1) {
        state.CurrentX = static_cast<float>(RecordTime - state.RecordedPanelOffset);
    } else if (state.ClockMode == 1) {
        state.CurrentX =
            static_cast<float>(host_.clock.secondsSinceMidnight() - state.ClockAtPanelStart);
    } else if (state.ClockMode == 2) {
        // Mode 2 moves the panel start back so the clock carries on from LastX[0], then switches
        // to mode 1; this point keeps the previous x. With LastX[0] at 100 and the clock at 5000,
        // the start becomes 4900, and a point at 5003 gets x 103.
        state.ClockAtPanelStart =
            static_cast<float>(host_.clock.secondsSinceMidnight() - state.LastX[0]);
        state.ClockMode = 1;
    }
    host_.events.processEvents();

    Canvas& surface = canvas(state.CurrentPanel);
    surface.setWidth(penWidth());
    for (int t = 0; t < traces; ++t) {
        const auto i = static_cast<std::size_t>(t);
        // Traces past the third share the third colour.
        surface.setColour(state.traceColours[std::min<std::size_t>(i, 2)]);
        // Right after layout each trace gets a dot, and later points get a line from the last
        // point. A last point of exactly (0, 0) is taken as none.
        if (laidOutNow)
            surface.dot(state.CurrentX, state.CurY[i]);
        else if (!(state.LastX[i] == 0 && state.LastY[i] == 0))
            surface.line(state.LastX[i], state.LastY[i], state.CurrentX, state.CurY[i]);
        state.LastY[i] = state.CurY[i];
        state.LastX[i] = state.CurrentX;
    }
    if (state.CurrentX > host_.settings.StripChartTime)
        moveToNextPanel(UseRecordedTime);
}

void GraphEngine::moveToNextPanel(std::int16_t UseRecordedTime) {
    // Panels cycle 0, 1, 2, 0; once set, PanelsWrapped stays 1.
    ++state.CurrentPanel;
    if (state.CurrentPanel > 2) {
        state.CurrentPanel = 0;
        state.PanelsWrapped = 1;
    }
    const int current = state.CurrentPanel;
    if (state.BaselinePass != 2)
        canvas(current).clear();
    if (state.PanelsWrapped == 1) {
        // After a wrap the panel after the current one, the oldest, sits at the left, and the
        // current one sits furthest right. A width of 9000 gives offsets 0, 2997 and 5994.
        const int width = area.widthTwips;
        area.panels[static_cast<std::size_t>(current)].leftTwips =
            static_cast<int>(std::lround(0.666 * width));
        area.panels[static_cast<std::size_t>((current + 1) % 3)].leftTwips = 0;
        area.panels[static_cast<std::size_t>((current + 2) % 3)].leftTwips =
            static_cast<int>(std::lround(0.333 * width));
    }
    host_.events.processEvents();
    area.visible = true;
    // Trimming starts only after the first wrap.
    if (state.PanelsWrapped == 1)
        trimToOldestPanel();
    drawGrid(current);
    showScaleLabelsOfPanelsInView();
    state.NewPanelPending = 1;
    const auto now = static_cast<float>(host_.clock.secondsSinceMidnight());
    state.ClockAtPanelStart = now;
    GraphPanel& panel = area.panels[static_cast<std::size_t>(current)];
    if (UseRecordedTime == 1) {
        // Each panel adds one span to the offset, so x restarts near 0. With a span of 720 the
        // third panel has offset 1440, and record time 1500 lands at x 60.
        state.RecordedPanelOffset += host_.settings.StripChartTime;
        panel.PanelStart = state.RecordedPanelOffset;
    } else {
        // In clock mode, PanelStart is the seconds since the chart started.
        panel.PanelStart = now - state.ClockAtStart;
    }
    // Only LastX is zeroed. Each trace's first line on the new panel therefore starts at the left
    // edge at its last height.
    for (std::size_t i = 0; i < 6; ++i)
        state.LastX[i] = 0;
}

// Keeps the reading log and the listing in step with what the panels still show.
void GraphEngine::trimToOldestPanel() {
    const std::string& oldest =
        area.panels[static_cast<std::size_t>((state.CurrentPanel + 1) % 3)].PanelFirstLine;
    // The log is cut to begin at that line; if the line is not found, the log is unchanged.
    const std::size_t at = readingLog.find(oldest);
    if (at != std::string::npos)
        readingLog.erase(0, at);
    for (std::size_t j = 0; j < listing.size(); ++j) {
        if (listing.line(j) == oldest) {
            // All lines before the oldest panel's first line go. A selection among them becomes
            // -1: ListIndex 5 with j = 8 gives -1, and ListIndex 10 gives 2.
            listing.eraseFront(j);
            if (listing.ListIndex >= 0)
                listing.ListIndex = std::max(-1, listing.ListIndex - static_cast<int>(j));
            break;
        }
    }
}

void drawDegreeLines(Canvas& surface, double span, double low, double high) {
    surface.setWidth(1);
    surface.setStyle(LineStyle::Dotted);
    for (int k = 0;; ++k) {
        // Lines fall at 0.1, 30.1, 60.1 and so on while x stays within span - 0.5; a span of 720
        // gives 24 lines. The line at 360.1 is drawn again, dashed black.
        const double x = kGridFirstX + kGridStep * k;
        if (x > span - 0.5)
            break;
        surface.setColour(colour::Grey);
        surface.line(x, low, x, high);
        if (x > 358 && x < 362) {
            surface.setStyle(LineStyle::Dashed);
            surface.setColour(colour::Black);
            surface.line(x, low, x, high);
            surface.setStyle(LineStyle::Dotted);
        }
    }
    surface.setStyle(LineStyle::Solid);
}

void GraphEngine::drawGrid(int panel) {
    Canvas& surface = canvas(panel);
    const double span = host_.settings.StripChartTime;
    surface.setWidth(1);
    surface.setStyle(LineStyle::Dotted);
    surface.setColour(colour::Grey);
    // The horizontal lines mark the edges of the 0..1 normalised range.
    surface.line(0, 0, span, 0);
    surface.line(0, 1, span, 1);
    area.panels[static_cast<std::size_t>(panel)].topTwips = kPanelTopTwips;
    drawDegreeLines(surface, span, 0, 1);
}

void GraphEngine::showScaleLabelsOfPanelsInView() {
    for (GraphPanel& panel : area.panels) {
        // Scale labels show only on the panel whose left edge is 0: panel 0 before the first wrap
        // and the oldest panel after it.
        const bool inView = panel.leftTwips == 0;
        panel.upperLabel.visible = inView;
        panel.lowerLabel.visible = inView;
    }
}

} // namespace lt
