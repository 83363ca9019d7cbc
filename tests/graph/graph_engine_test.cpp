/*
 * Unit tests for the graph engine and the trace breakout parser. Each engine test builds a fresh
 * GraphFixture, whose three recording canvases capture every line, dot, scale and clear the engine
 * issues. Most tests call startGraph first so the grid and scales exist. They then feed points
 * through the fixture's point helper or UpdateScreen and inspect the recorded lines, the panel
 * state and the listing. Cursor tests call panelMouseDown before panelClick, since the click takes
 * only a panel index. The breakout tests call BreakoutTempData directly on a standalone
 * StripChartState.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "graph/graph_fixture.h"
#include "graph/trace_breakout.h"

namespace lt::test {
namespace {

// A grid vertical spans the whole normalised height, 0 to 1, at a single x; horizontals are told
// apart by y1 == y2.
bool isVertical(const DrawnLine& l) {
    return l.x1 == l.x2 && l.y1 == 0 && l.y2 == 1;
}

// The fixture stores 240, but the grid is drawn over a span of 720, as the layout test confirms.
// Dotted verticals sit every 30 units, offset by 0.1: k = 0 gives 0.1 and k = 23 gives 690.1,
// which makes 24 lines. The single dashed black line marks 360.1.
TEST(GraphGrid, SpanOf720HasTwentyFourDottedLinesAndOneDashedBlackAt360) {
    GraphFixture f;
    f.engine.startGraph();
    for (const RecordingCanvas& canvas : f.canvases) {
        std::vector<double> dotted;
        std::vector<double> dashed;
        int horizontals = 0;
        for (const DrawnLine& l : canvas.lines) {
            EXPECT_EQ(l.width, 1);
            if (l.y1 == l.y2) {
                ++horizontals;
                EXPECT_EQ(l.style, LineStyle::Dotted);
                EXPECT_EQ(l.colour, colour::Grey);
                EXPECT_EQ(l.x2, 720);
            } else if (isVertical(l) && l.style == LineStyle::Dotted) {
                EXPECT_EQ(l.colour, colour::Grey);
                dotted.push_back(l.x1);
            } else if (isVertical(l) && l.style == LineStyle::Dashed) {
                EXPECT_EQ(l.colour, colour::Black);
                dashed.push_back(l.x1);
            }
        }
        // Each panel gets exactly two dotted horizontals, both reaching x = 720.
        EXPECT_EQ(horizontals, 2);
        ASSERT_EQ(dotted.size(), 24u);
        for (std::size_t k = 0; k < dotted.size(); ++k)
            EXPECT_NEAR(dotted[k], 0.1 + 30.0 * static_cast<double>(k), 1e-9);
        ASSERT_EQ(dashed.size(), 1u);
        EXPECT_NEAR(dashed[0], 360.1, 1e-9);
    }
}

// Scale index 1 labels the panels .5 and -.05. The canvas top of 1.05 and height of -1.1 run the y
// axis down to 1.05 - 1.1 = -0.05, a 0.05 margin around the normalised 0 to 1 range.
TEST(GraphLayout, SetsScalesLabelsAndPanelsSideBySide) {
    GraphFixture f;
    f.engine.setGaugeRange(gaugeRangeForScaleIndex(1));
    f.engine.startGraph();
    const GraphArea& area = f.engine.area;
    EXPECT_TRUE(area.visible);
    EXPECT_TRUE(area.graphButtonsVisible);
    EXPECT_EQ(area.unitsLabel, "Lift");
    EXPECT_EQ(f.settings.StripChartTime, 720);
    for (int e = 0; e < 3; ++e) {
        const GraphPanel& panel = area.panels[static_cast<std::size_t>(e)];
        // Panels sit side by side, each one area width right of the last; panel 2 starts at 2 *
        // widthTwips.
        EXPECT_EQ(panel.leftTwips, e * area.widthTwips);
        EXPECT_EQ(panel.upperLabel.text, ".5");
        EXPECT_EQ(panel.lowerLabel.text, "-.05");
        // Only the leftmost panel shows its upper label.
        EXPECT_EQ(panel.upperLabel.visible, e == 0);
        EXPECT_EQ(f.canvases[static_cast<std::size_t>(e)].scale.top, 1.05);
        EXPECT_EQ(f.canvases[static_cast<std::size_t>(e)].scale.height, -1.1);
        EXPECT_EQ(f.canvases[static_cast<std::size_t>(e)].scale.width, 720);
        EXPECT_EQ(f.canvases[static_cast<std::size_t>(e)].clears, 1);
    }
}

// LaunchedByKestrova hides the shift buttons, and BaselinePass 2 makes startGraph leave canvas 0
// uncleared.
TEST(GraphLayout, KestrovaHidesTheShiftButtonsAndBaselinePassKeepsTheDrawing) {
    GraphFixture f;
    f.window.LaunchedByKestrova = 1;
    f.engine.state.BaselinePass = 2;
    f.engine.startGraph();
    EXPECT_FALSE(f.engine.area.graphButtonsVisible);
    EXPECT_EQ(f.canvases[0].clears, 0);
}

// The range -0.1 to 1.0 spans 1.1, so a value maps to (v + 0.1) / 1.1, clamped to 0..1. For
// example, 0.45 gives 0.55 / 1.1 = 0.5, 0.0 gives 0.1 / 1.1, and -0.5 and 1.5 clamp to 0 and 1.
TEST(GraphNormalise, ClampsAtTheGaugeLimits) {
    GraphFixture f; // -0.1 to 1.0
    const struct {
        double value;
        float expected;
    } cases[] = {{-0.1, 0}, {-0.5, 0}, {1.0, 1}, {1.5, 1}, {0.45, 0.5f}, {0.0, 0.1f / 1.1f}};
    for (const auto& c : cases)
        EXPECT_NEAR(f.engine.normalised(c.value), c.expected, 1e-6) << c.value;
}

TEST(GraphDrawing, FirstPointDrawsNothingThenSegmentsFollow) {
    GraphFixture f;
    f.engine.startGraph();
    f.point(0, "0.45", "1.0");
    EXPECT_TRUE(f.canvases[0].curveLines().empty());
    EXPECT_TRUE(f.canvases[0].dots.empty());
    f.point(10, "0.45", "-0.1");
    const auto curves = f.canvases[0].curveLines();
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0].colour, colour::LightRed);
    EXPECT_NEAR(curves[0].y1, 0.5, 1e-6);
    EXPECT_EQ(curves[1].colour, colour::LightBlue);
    EXPECT_EQ(curves[1].x1, 0);
    EXPECT_EQ(curves[1].y1, 1);
    EXPECT_EQ(curves[1].x2, 10);
    EXPECT_EQ(curves[1].y2, 0);
    EXPECT_GE(f.events.count, 2);
}

// LineThickness 0, 1 and 2 give pens of width 1, 2 and 4, and the out-of-range 7 gives 1.
// Non-solid grid lines stay at width 1 whatever the thickness.
TEST(GraphDrawing, PenWidthFollowsLineThicknessButNotTheGrid) {
    const struct {
        std::int16_t thickness;
        int pen;
    } cases[] = {{0, 1}, {1, 2}, {2, 4}, {7, 1}};
    for (const auto& c : cases) {
        GraphFixture f;
        f.settings.LineThickness = c.thickness;
        f.engine.startGraph();
        f.point(1, "0.2", "0.2");
        f.point(2, "0.3", "0.3");
        for (const DrawnLine& l : f.canvases[0].curveLines())
            EXPECT_EQ(l.width, c.pen) << c.thickness;
        for (const DrawnLine& l : f.canvases[0].lines) {
            if (l.style != LineStyle::Solid) {
                EXPECT_EQ(l.width, 1);
            }
        }
    }
}

// Points 0 through 719 give 719 segments per trace, 1438 in all. They stay on panel 0 because no x
// passes the 720 span, and panel 1 keeps a start of 0.
TEST(GraphDrawing, AProfileOfOneCycleStaysOnPanelZero) {
    GraphFixture f;
    f.engine.startGraph();
    for (int deg = 0; deg <= 719; ++deg)
        f.point(deg, "0.1", "0.2");
    EXPECT_EQ(f.engine.state.CurrentPanel, 0);
    EXPECT_EQ(f.canvases[0].curveLines().size(), 2u * 719u);
    EXPECT_TRUE(f.canvases[1].curveLines().empty());
    EXPECT_EQ(f.engine.area.panels[1].PanelStart, 0);
}

// Passing 720 makes panel 1 current with PanelStart 720. The crossing segment from 700 to 730 is
// still drawn on panel 0, past its edge. The next segment on panel 1 starts at the left edge at
// the previous height, normalised 1, and ends at 740 - 720 = 20.
TEST(GraphDrawing, PassingTheSpanMovesOnAndStartsAtTheLeftEdgeAtThePreviousHeight) {
    GraphFixture f;
    f.engine.startGraph();
    f.point(700, "0.45", "0.45");
    f.point(730, "1.0", "1.0"); // beyond the right edge: drawn on panel 0, clipped
    EXPECT_EQ(f.engine.state.CurrentPanel, 1);
    EXPECT_EQ(f.engine.area.panels[1].PanelStart, 720);
    EXPECT_EQ(f.canvases[0].curveLines().back().x2, 730);
    f.point(740, "0.45", "0.45");
    const auto curves = f.canvases[1].curveLines();
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0].x1, 0);
    EXPECT_EQ(curves[0].y1, 1);
    EXPECT_EQ(curves[0].x2, 20);
}

// Points every 100 from 0 to 2200 pass the span ends 720, 1440 and 2160, so drawing wraps back to
// panel 0 once. After wrapping, panel 1 moves to the left edge and takes over the upper label.
// Panel 0 moves to 0.666 of widthTwips.
TEST(GraphDrawing, WrappingRearrangesPanelsAndTrimsTheListing) {
    GraphFixture f;
    f.settings.StripChartTime = 720;
    f.engine.startGraph();
    for (int x = 0; x <= 2200; x += 100) {
        const std::string line = std::to_string(x) + "   0.1   0.2";
        f.engine.listing.add(line);
        f.engine.state.TraceValueTexts[0] = "0.1";
        f.engine.state.TraceValueTexts[1] = "0.2";
        std::int16_t startOver = 0;
        f.engine.UpdateScreen(startOver, x, line, 1);
    }
    EXPECT_EQ(f.engine.state.PanelsWrapped, 1);
    EXPECT_EQ(f.engine.state.CurrentPanel, 0);
    EXPECT_EQ(f.engine.area.panels[0].leftTwips, std::lround(0.666 * f.engine.area.widthTwips));
    EXPECT_EQ(f.engine.area.panels[1].leftTwips, 0);
    EXPECT_TRUE(f.engine.area.panels[1].upperLabel.visible);
    EXPECT_FALSE(f.engine.area.panels[0].upperLabel.visible);
    // Panel 1, now the oldest, started with the point after 800 (which was drawn on panel 0).
    EXPECT_EQ(f.engine.listing.lines().front(), "900   0.1   0.2");
}

// A click at x 24.9 picks the 20.00 line, 4.9 away, against 14.9 and 5.1 for the others. The
// marker goes to x 20 at the exhaust height, (0.45 + 0.1) / 1.1 = 0.5. The line's values, written
// without a leading zero, become the trace texts.
TEST(GraphCursor, MarksTheNearestListingLineOnThePanel) {
    GraphFixture f;
    f.engine.startGraph();
    f.engine.listing.setLines(
        {"10.00     0.100     0.200", "20.00     0.450     0.300", "30.00     0.500     0.400"});
    f.engine.panelMouseDown(0, 24.9f, 0.3f);
    f.engine.panelClick(0);
    EXPECT_EQ(f.engine.listing.ListIndex, 1);
    const CursorMarker& cursor = f.engine.area.panels[0].cursor;
    EXPECT_TRUE(cursor.visible);
    EXPECT_DOUBLE_EQ(cursor.x, 20);
    EXPECT_NEAR(cursor.y, 0.5, 1e-9);
    EXPECT_EQ(f.engine.state.TraceValueTexts[0], ".450");
    EXPECT_EQ(f.engine.state.TraceValueTexts[1], ".300");
    // Equal distances: the first line wins.
    f.engine.panelMouseDown(0, 15, 0);
    f.engine.panelClick(0);
    EXPECT_EQ(f.engine.listing.ListIndex, 0);
}

// With no listing lines, the marker goes to x 0 at the height of value 0, 0.1 / 1.1. Only the
// clicked panel shows a marker.
TEST(GraphCursor, EmptyListingPutsTheMarkerAtZero) {
    GraphFixture f;
    f.engine.startGraph();
    f.engine.panelMouseDown(2, 100, 0.5f);
    f.engine.panelClick(2);
    const CursorMarker& cursor = f.engine.area.panels[2].cursor;
    EXPECT_TRUE(cursor.visible);
    EXPECT_FALSE(f.engine.area.panels[0].cursor.visible);
    EXPECT_EQ(cursor.x, 0);
    EXPECT_NEAR(cursor.y, 0.1 / 1.1, 1e-9);
}

TEST(GraphCursor, ListingClickFindsThePanelOfTheLine) {
    GraphFixture f;
    f.engine.startGraph();
    f.engine.area.panels[1].PanelStart = 720;
    f.engine.listing.setLines({"700.00     0.100     0.200", "750.00     0.300     0.200"});
    f.engine.listing.ListIndex = 1;
    f.engine.dataListingClick();
    EXPECT_EQ(f.engine.state.CursorValue, 750);
    EXPECT_TRUE(f.engine.area.panels[1].cursor.visible);
    EXPECT_DOUBLE_EQ(f.engine.area.panels[1].cursor.x, 30);
    f.engine.listing.ListIndex = 0;
    f.engine.dataListingClick();
    EXPECT_TRUE(f.engine.area.panels[0].cursor.visible);
    EXPECT_FALSE(f.engine.area.panels[1].cursor.visible);
}

TEST(GraphSegments, LabelsShowTheSegmentOfTheLine) {
    GraphFixture f;
    f.engine.segments.SegmentCount = 1;
    f.engine.segments.segments[0] = {0, 0, "10:00:00 06/15/26"};
    f.engine.segments.segments[1] = {5, 40, "10:05:00 06/15/26"};
    f.engine.segments.segments[2] = {9, 0, ""};
    f.engine.state.CursorValue = 52.5f;
    f.engine.UpdateSegmentLabels(6);
    EXPECT_EQ(f.engine.segmentLabels.texts[0], "Segment:2");
    EXPECT_EQ(f.engine.segmentLabels.texts[1], "Segment Time: 12.5");
    EXPECT_EQ(f.engine.segmentLabels.texts[2], "Record Time: 10:05:00 06/15/26");
    EXPECT_EQ(f.engine.segmentLabels.colour, colour::LightBlue);
    f.engine.UpdateSegmentLabels(20); // past the last segment: texts stay
    EXPECT_EQ(f.engine.segmentLabels.texts[0], "Segment:2");
}

// Blank-separated values go into the texts with three decimals. In a comma line with tempUnitsC
// false, the readings after the time field are turned from Celsius to Fahrenheit: 100 gives 212
// and 20 gives 68. A blank-only line zeroes the readings but keeps the earlier texts.
TEST(TraceBreakout, SplitsBlankAndCommaSeparatedLines) {
    StripChartState state;
    BreakoutTempData("12.0   1.5   2.25", 2, state);
    EXPECT_EQ(state.TraceValueTexts[0], "1.500");
    EXPECT_EQ(state.TraceValueTexts[1], "2.250");
    BreakoutTempData("1.0,100,20", 2, state, false);
    EXPECT_FLOAT_EQ(state.GaugeReadingArray[0], 212);
    EXPECT_FLOAT_EQ(state.GaugeReadingArray[1], 68);
    BreakoutTempData("   ", 2, state);
    EXPECT_EQ(state.GaugeReadingArray[0], 0);
    EXPECT_EQ(state.TraceValueTexts[0], "212.000");
}

// A reading's first field is its time; blanks separate fields only when the
// line has no comma, and each blank takes the character after it along.
TEST(TraceBreakout, ReadingLinesOfEachForm) {
    // Comma lines convert only when tempUnitsC is false: 1.0 becomes 1.0 * 1.8 + 32 = 33.8. In "7
    // 1.5 2.5", each single blank takes the 1 and the 2 along, leaving .5 twice. Doubled blanks
    // take only the second blank, so 1.5 and 2.5 survive. Values below 1 keep their text without a
    // leading zero.
    struct Case {
        const char* line;
        bool tempUnitsC;
        float first, second;
        const char* firstText;
        const char* secondText;
    } cases[] = {
        {"12.0,1.0,2.0", false, 33.8f, 35.6f, "33.800", "35.600"},
        {"12.0,1.0,2.0", true, 1.0f, 2.0f, "1.000", "2.000"},
        {"7   .250   .500", false, 0.25f, 0.5f, ".250", ".500"},
        {"7 1.5 2.5", false, 0.5f, 0.5f, ".500", ".500"},
        {"7  1.5  2.5", false, 1.5f, 2.5f, "1.500", "2.500"},
    };
    for (const Case& c : cases) {
        StripChartState state;
        BreakoutTempData(c.line, 2, state, c.tempUnitsC);
        EXPECT_FLOAT_EQ(state.GaugeReadingArray[0], c.first) << c.line;
        EXPECT_FLOAT_EQ(state.GaugeReadingArray[1], c.second) << c.line;
        EXPECT_EQ(state.TraceValueTexts[0], c.firstText) << c.line;
        EXPECT_EQ(state.TraceValueTexts[1], c.secondText) << c.line;
    }
}

// The empty second reading zeroes both values, while the texts still hold the first reading's 2
// and 3.
TEST(TraceBreakout, AnEmptyReadingZeroesTheValuesAndKeepsTheTexts) {
    StripChartState state;
    BreakoutTempData("1,2,3", 2, state, true);
    BreakoutTempData("", 2, state, true);
    EXPECT_EQ(state.GaugeReadingArray[0], 0);
    EXPECT_EQ(state.GaugeReadingArray[1], 0);
    EXPECT_EQ(state.TraceValueTexts[0], "2.000");
    EXPECT_EQ(state.TraceValueTexts[1], "3.000");
}

} // namespace
} // namespace lt::test
