/*
 * Tests how valve events are found and reported. findEventCrossings scans a listed cam profile for
 * one pass and fills an EventCrossingTable with the interpolated degree at which each lobe passes
 * each lift level, opening and closing. eventsReportRow, eventsDifferenceRow, eventsReportText and
 * eventsReportCsv turn that table into fixed-width rows, a full text report and CSV. Levels run
 * from .050 at level 1 to .500 at level 10. The cells are strings, so the report tests fill them
 * by hand instead of scanning a profile.
 */
#include <gtest/gtest.h>

#include "analysis/events_report.h"
#include "core/text_lines.h"
#include "graph/cam_listing.h"

namespace lt::test {
namespace {

// A triangle lobe: 0 up to `top` at `peak`, back to 0, 1 inch per 100 degrees.
LiftAt triangle(double peak, double top) {
    // Lift falls 0.01 per degree on either side of the peak, so a level L is crossed at peak ± 100
    // x (top - L).
    return [=](double d) { return std::max(0.0, top - std::abs(d - peak) / 100); };
}

// Returns the samples of a full 0 to 720 cycle, parsed from the same text that the listing code
// reads.
std::vector<ListedSample> listing(const LiftAt& exhaust, const LiftAt& intake, double step = 1) {
    return profileListing(camListing(exhaust, intake, 0, 720, step)).samples;
}

TEST(EventCrossings, InterpolateEachLevelOnBothFlanks) {
    EventCrossingTable t;
    // With peak 250 and top 0.42, .050 opens at 250 - 37 = 213 and closes at 287, and .400 opens
    // at 248; .450 lies above the top, so its cell stays empty.
    findEventCrossings(listing(triangle(250, 0.42), triangle(470, 0.4), 2), pass::Current, 0, t);
    using E = EventCrossingTable;
    // Exhaust opens at 250 - 100 x (0.42 - level).
    EXPECT_EQ(t.at(1, 0, E::Opening, E::Exhaust), "213.0");
    EXPECT_EQ(t.at(1, 0, E::Closing, E::Exhaust), "287.0");
    EXPECT_EQ(t.at(8, 0, E::Opening, E::Exhaust), "248.0");
    EXPECT_EQ(t.at(9, 0, E::Opening, E::Exhaust), "");
    EXPECT_EQ(t.at(1, 0, E::Opening, E::Intake), "435.0");
    // Level 8 (.400) equals the intake top, so its closing falls exactly at the peak, 470; .450 is
    // never reached.
    EXPECT_EQ(t.at(8, 0, E::Closing, E::Intake), "470.0");
    EXPECT_EQ(t.at(9, 0, E::Closing, E::Intake), "");
}

TEST(EventCrossings, TheShiftMovesTheCurrentPassOnly) {
    EventCrossingTable t;
    // The same profile is used for both passes; only the Current pass takes the 5-degree shift, so
    // 213 becomes 218.
    findEventCrossings(listing(triangle(250, 0.42), triangle(470, 0.4)), pass::Current, 5, t);
    findEventCrossings(listing(triangle(250, 0.42), triangle(470, 0.4)), pass::Baseline, 0, t);
    using E = EventCrossingTable;
    EXPECT_EQ(t.at(1, pass::Current, E::Opening, E::Exhaust), "218.0");
    EXPECT_EQ(t.at(1, pass::Baseline, E::Opening, E::Exhaust), "213.0");
}

TEST(EventCrossings, ASteepStepRecordsOneLevelOnly) {
    // 0.02 then 0.13 in one step: only .050 is taken on that step, and .100
    // waits for the next rise past it.
    std::vector<ListedSample> lines;
    // Samples are taken every 10 degrees from 200; the step from 220 to 230 rises from 0.02 to
    // 0.13 and crosses both .050 and .100.
    const double lifts[] = {0, 0, 0.02, 0.13, 0.16, 0.2, 0.1, 0, 0, 0};
    for (int j = 0; j < 10; ++j)
        lines.push_back(readListedLine(camLine(200 + 10 * j, lifts[j], 0)));
    EventCrossingTable t;
    findEventCrossings(lines, pass::Current, 0, t);
    using E = EventCrossingTable;
    // 222.7 is 220 + 10 x (0.05 - 0.02) / (0.13 - 0.02). The following step, 0.13 to 0.16, crosses
    // .150, yet level 3 stays empty like level 2.
    EXPECT_EQ(t.at(1, 0, E::Opening, E::Exhaust), "222.7");
    EXPECT_EQ(t.at(2, 0, E::Opening, E::Exhaust), "");
    EXPECT_EQ(t.at(3, 0, E::Opening, E::Exhaust), "");
    // Closing: .100 is not passed strictly on 0.2 -> 0.1, so only .050 is found.
    EXPECT_EQ(t.at(1, 0, E::Closing, E::Exhaust), "265.0");
    EXPECT_EQ(t.at(2, 0, E::Closing, E::Exhaust), "");
}

TEST(EventsReportRows, LevelColumnValuesAndBlanksForMissingLevels) {
    EventCrossingTable t;
    using E = EventCrossingTable;
    t.at(1, 0, E::Opening, E::Intake) = "345.5";
    t.at(1, 0, E::Closing, E::Intake) = "575.0";
    t.at(1, 0, E::Opening, E::Exhaust) = "145.0";
    t.at(1, 0, E::Closing, E::Exhaust) = "380.25";
    t.at(10, 0, E::Closing, E::Exhaust) = "200.0"; // closing without opening
    // Each column is 10 wide. Intake 345.5 and 575.0 become 14.5 (360 - 345.5), 35.0 (575 - 540)
    // and a duration of 229.5. Exhaust 145 and 380.25 become 35.0 (180 - 145), 20.3 (380.25 - 360,
    // one decimal) and 235.3.
    EXPECT_EQ(eventsReportRow(t, 1, 0),
              ".050  14.5      35.0      229.5     35.0      20.3      235.3     ");
    EXPECT_EQ(eventsReportRow(t, 10, 0),
              ".500  " + std::string(30, ' ') + "180.0     -160.0    200.0     ");
    // A level with no cells gives its label followed by six blank columns.
    EXPECT_EQ(eventsReportRow(t, 5, 0), ".250  " + std::string(60, ' '));
}

TEST(EventsReportRows, DifferencesAreBaselineMinusCurrentWithBlanksForNone) {
    EventCrossingTable t;
    using E = EventCrossingTable;
    for (int which : {0, 1}) {
        t.at(1, which, E::Opening, E::Intake) = "350.0";
        t.at(1, which, E::Closing, E::Intake) = "570.0";
    }
    t.at(1, 1, E::Opening, E::Exhaust) = "150.0";
    t.at(1, 1, E::Closing, E::Exhaust) = "380.0";
    t.at(1, 0, E::Opening, E::Exhaust) = "155.0";
    t.at(1, 0, E::Closing, E::Exhaust) = "380.0";
    // The intake is the same on both passes, and zero differences leave blank columns; exhaust
    // opening 150 against 155 and duration 230 against 225 each differ by 5.0, and the closing
    // does not differ.
    EXPECT_EQ(eventsDifferenceRow(t, 1),
              ".050  " + std::string(30, ' ') + "5.0                 5.0       ");
    // The baseline never reaches .100 on the exhaust: nothing to compare there.
    t.at(2, 0, E::Opening, E::Exhaust) = "170.0";
    t.at(2, 0, E::Closing, E::Exhaust) = "370.0";
    // With the baseline cells of level 2 empty, the whole row is blank, even though the current
    // pass has values.
    EXPECT_EQ(eventsDifferenceRow(t, 2), ".100  " + std::string(60, ' '));
}

TEST(EventsReportText, LayoutWithBaselineShiftAndDifferences) {
    EventCrossingTable t;
    // The comments and the shift text carry CRLF: the comments split onto their own lines, while
    // the shift text is joined with ", " onto one line.
    const EventsReportInput input{t,           "Example",
                                  "12 Street", "Dyno day\r\nsecond line",
                                  true,        "5.0 deg retard\r\nBaseline: 0 adv",
                                  "GM 602",    "3 *",
                                  true};
    const auto lines = splitLines(eventsReportText(input));
    const std::string heading = "Lift  Int Open  Int Close Int Dur   Exh Open  Exh Close Exh Dur";
    // 52 lines with a baseline and differences; the same heading opens the current, baseline and
    // difference sections.
    ASSERT_EQ(lines.size(), 52u);
    EXPECT_EQ(lines[0], "Cam File: Example");
    EXPECT_EQ(lines[1], "Cam Record: 12 Street");
    EXPECT_EQ(lines[2], "  ");
    EXPECT_EQ(lines[3], "Cam File Comments: ");
    EXPECT_EQ(lines[4], "Dyno day");
    EXPECT_EQ(lines[5], "second line");
    EXPECT_EQ(lines[6], "  5.0 deg retard, Baseline: 0 adv");
    EXPECT_EQ(lines[7], " ");
    EXPECT_EQ(lines[8], heading);
    EXPECT_EQ(lines[10].substr(0, 6), ".050  ");
    EXPECT_EQ(lines[19].substr(0, 6), ".500  ");
    EXPECT_EQ(lines[20], "");
    EXPECT_EQ(lines[22], "Baseline File: GM 602");
    EXPECT_EQ(lines[23], "Baseline Record: 3 *");
    EXPECT_EQ(lines[25], heading);
    EXPECT_EQ(lines[39], "Differences:  Baseline: 3 *   -   Cam Record: 12 Street");
    EXPECT_EQ(lines[40], "");
    EXPECT_EQ(lines[41], heading);
}

// The same numbers as the report's rows, unrounded to columns, with empty
// cells where the report leaves blanks.
TEST(EventsReportCsv, RowsPerSectionWithEmptyCellsForLevelsNotReached) {
    EventCrossingTable t;
    using E = EventCrossingTable;
    // Both passes get the same intake events and exhaust closing; only the exhaust opening
    // differs, 155 on the current pass against 150 on the baseline.
    for (int which : {0, 1}) {
        t.at(1, which, E::Opening, E::Intake) = "350.0";
        t.at(1, which, E::Closing, E::Intake) = "570.0";
        t.at(1, which, E::Opening, E::Exhaust) = which == 0 ? "155.0" : "150.0";
        t.at(1, which, E::Closing, E::Exhaust) = "380.2";
    }
    const struct {
        bool baseline, differences;
        std::size_t rows;
    } cases[] = {{false, false, 11}, {true, false, 21}, {true, true, 31}};
    for (const auto& c : cases) {
        const EventsReportInput input{t,  "Example", "12 Street", "",           c.baseline,
                                      "", "GM 602",  "3 *",       c.differences};
        const auto rows = splitLines(eventsReportCsv(input));
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_EQ(rows[0], "profile,lift,intake_opens,intake_closes,intake_duration,"
                           "exhaust_opens,exhaust_closes,exhaust_duration");
        // The CSV uses the same conversions as the text rows, but prints plain numbers (10 rather
        // than 10.0) and leaves a cell empty where a level has no events.
        EXPECT_EQ(rows[1], "record,0.05,10,30,220,25,20.2,225.2");
        EXPECT_EQ(rows[2], "record,0.1,,,,,,");
        if (c.baseline) {
            EXPECT_EQ(rows[11], "baseline,0.05,10,30,220,30,20.2,230.2");
        }
        if (c.differences) {
            // The difference row prints zeros where the text row leaves blanks.
            EXPECT_EQ(rows[21], "difference,0.05,0,0,0,5,0,5");
            EXPECT_EQ(rows[30], "difference,0.5,,,,,,");
        }
    }
}

TEST(EventsReportText, WithoutBaselineOnlyTheCurrentSection) {
    EventCrossingTable t;
    // Differences are asked for, but without a baseline only the current section is written, 15
    // lines; comments of "  " give a single-space line.
    const EventsReportInput input{t, "Example", "12 Street", "  ", false, "", "", "", true};
    const auto lines = splitLines(eventsReportText(input));
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[2], " ");
}

} // namespace
} // namespace lt::test
