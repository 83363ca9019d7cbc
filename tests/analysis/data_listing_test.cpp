/*
 * Tests the data listing fill. FillList reads raw listing text into the engine's list, reading
 * log, column heading, profile points, status label and drawn curves. FillProfileList must reach
 * exactly the same results from already-parsed samples. Each fill builds a DataListingContext over
 * the fixture's engine, settings, window, profile, dialogs and record name, so every output can be
 * read back from the fixture after the call. The cam-mode tests cover cycle limits, the profile
 * shift, the baseline pass, the extra trace and the status label; the segment tests set CamMode to
 * 0 and feed flow listings with units markers and separators.
 */
#include <gtest/gtest.h>

#include "analysis/data_listing.h"
#include "graph/cam_listing.h"
#include "graph/graph_fixture.h"
#include "support/scripted_dialogs.h"

namespace lt::test {
namespace {

// Cam mode is the default; the segment tests set CamMode back to 0 before filling.
struct ListingFixture : GraphFixture {
    ListingFixture() { window.CamMode = 1; }

    // A fresh context is built on each call, so fixture fields changed beforehand (shift, baseline
    // pass, record name) are seen by FillList; the fill can rewrite recordName, as the
    // status-label test checks.
    void fill(std::string text, std::int16_t doSegments = 1) {
        DataListingContext context{engine, settings, window, profile, dialogs, recordName, {}};
        FillList(context, text, doSegments);
    }
    const std::vector<std::string>& lines() const { return engine.listing.lines(); }

    ProfileGraphState profile;
    ScriptedDialogs dialogs;
    std::string recordName = "12 Street cam";
};

// Gives the same lift at every degree, so the listed values are known without computing a curve.
LiftAt flat(double lift) {
    return [lift](double) { return lift; };
}

// The graph's numeric listing draws, lists and keeps exactly what the text
// listing does, odd lines included: an intake lift above an inch, an empty
// exhaust column, and a line after 600 degrees that ends the listing.
TEST(FillProfileList, DoesWhatFillListDoesWithTheText) {
    // The regular part runs from 0 to 620 every 2 degrees; each line appended after it is one of
    // the odd cases that both paths must treat alike.
    std::string text = camListing(exhaustLobe(), intakeLobe(), 0, 620, 2);
    text += camLine(630, 0.125, 1.234) + "\r\n";
    text += "640.00              0.010\r\n";
    text += camLine(600, 1.5, 0.2) + "\r\n";
    text += camLine(50, 0.1, 0.2) + "\r\n" + camLine(60, 0.1, 0.2) + "\r\n";
    // Each of the four shift and pass combinations runs on two fresh fixtures set up identically,
    // one filled from text and one from the parsed listing.
    for (const float shift : {0.0f, -3.0f}) {
        for (const std::int16_t baselinePass : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "shift " << shift << " pass " << baselinePass);
            ListingFixture byText, byNumbers;
            for (ListingFixture* f : {&byText, &byNumbers}) {
                f->profile.ProfileShiftDeg = shift;
                f->engine.state.BaselinePass = baselinePass;
                f->settings.GraphExtraData = 1;
                // The empty third entry checks that both paths treat a missing extra value the
                // same way.
                f->profile.ExtraTraceData = {".100", ".200", "", ".300"};
            }
            byText.fill(text);
            DataListingContext context{byNumbers.engine,
                                       byNumbers.settings,
                                       byNumbers.window,
                                       byNumbers.profile,
                                       byNumbers.dialogs,
                                       byNumbers.recordName,
                                       {}};
            // FillProfileList returns the number of listed lines, which must equal what the text
            // path listed.
            EXPECT_EQ(FillProfileList(context, profileListing(text)), byText.lines().size());
            EXPECT_EQ(byNumbers.lines(), byText.lines());
            EXPECT_EQ(byNumbers.engine.readingLog, byText.engine.readingLog);
            EXPECT_EQ(byNumbers.engine.listing.ListIndex, byText.engine.listing.ListIndex);
            EXPECT_EQ(byNumbers.profile.statusLabel2, byText.profile.statusLabel2);
            // Every point, quantity and pass is compared, and the indices are printed, so a
            // difference in shift or baseline handling shows where it happens.
            for (int g = 0; g < kProfilePointCount; ++g)
                for (int what = 0; what < 3; ++what)
                    for (int which = 0; which < 2; ++which)
                        ASSERT_EQ(byNumbers.profile.ProfilePoints.at(g, what, which),
                                  byText.profile.ProfilePoints.at(g, what, which))
                            << g << " " << what << " " << which;
            // The curve segments on all three canvases must match endpoint for endpoint.
            for (std::size_t panel = 0; panel < 3; ++panel) {
                const auto a = byNumbers.canvases[panel].curveLines();
                const auto b = byText.canvases[panel].curveLines();
                ASSERT_EQ(a.size(), b.size());
                for (std::size_t k = 0; k < a.size(); ++k) {
                    EXPECT_EQ(a[k].x1, b[k].x1);
                    EXPECT_EQ(a[k].y1, b[k].y1);
                    EXPECT_EQ(a[k].x2, b[k].x2);
                    EXPECT_EQ(a[k].y2, b[k].y2);
                }
            }
        }
    }
}

TEST(FillList, ListsOneCycleAndAddsTheStartLine) {
    ListingFixture f;
    // 0 to 720 every 10 degrees gives 73 lines; the two lines appended after 720 lie past the
    // cycle and are not listed.
    std::string text = camListing(flat(0.1), flat(0.2), 0, 720, 10);
    text += camLine(0.5, 0.1, 0.2) + "\r\n" + camLine(10.5, 0.1, 0.2) + "\r\n";
    f.fill(text);
    // With 73 lines, ListIndex is 72: it holds the index of the last line, not the count.
    ASSERT_EQ(f.lines().size(), 73u);
    EXPECT_EQ(f.lines().front(), "0.00      0.100     0.200");
    EXPECT_EQ(f.lines().back(), camLine(720, 0.1, 0.2));
    // The reading log starts with the first line and its CRLF, so 25 characters plus 2 make 27.
    EXPECT_EQ(f.engine.readingLog.substr(0, 27), "0.00      0.100     0.200\r\n");
    EXPECT_EQ(f.engine.listing.ListIndex, 72);
    EXPECT_EQ(f.engine.listing.columnHeading, "Deg          Ex Lift   In Lift");
    EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST(FillList, AnUnendedLastLineIsNotListedAndAnExistingStartLineIsKept) {
    ListingFixture f;
    // The closing line has no CRLF, so only the 1-degree line is listed; the leading AD line is
    // kept and is not among the listed lines.
    f.fill("AD\r\n" + camLine(1, 0.1, 0.1) + "\r\n" + camLine(2, 0.1, 0.1));
    ASSERT_EQ(f.lines().size(), 1u);
    EXPECT_EQ(f.lines()[0], camLine(1, 0.1, 0.1));
}

TEST(FillList, KeepsProfilePointsBeforeTheShiftAndDrawsAtMost719) {
    ListingFixture f;
    f.profile.ProfileShiftDeg = 5;
    // Samples at 706 and 716 with a 5-degree shift: the stored points keep 716, while the drawing
    // starts at 711 and its end, 721, is held at 719.
    f.fill(camListing(flat(0.1), flat(0.2), 706, 716, 10));
    EXPECT_EQ(f.profile.ProfilePoints.at(1, quantity::Degree, pass::Current), 716);
    EXPECT_FLOAT_EQ(f.profile.ProfilePoints.at(1, quantity::Exhaust, pass::Current), 0.1f);
    EXPECT_FLOAT_EQ(f.profile.ProfilePoints.at(1, quantity::Intake, pass::Current), 0.2f);
    const auto curves = f.canvases[0].curveLines();
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0].x1, 711);
    EXPECT_EQ(curves[0].x2, 719);
}

TEST(FillList, TheBaselinePassKeepsItsOwnPointsUnshifted) {
    ListingFixture f;
    f.profile.ProfileShiftDeg = 5;
    // On the baseline pass the points go unshifted into the Baseline slot and the Current slot
    // stays 0; the drawing is unshifted too and starts at 100.
    f.engine.state.BaselinePass = 1;
    f.fill(camListing(flat(0.3), flat(0.2), 100, 110, 10));
    EXPECT_EQ(f.profile.ProfilePoints.at(0, quantity::Degree, pass::Baseline), 100);
    EXPECT_FLOAT_EQ(f.profile.ProfilePoints.at(0, quantity::Exhaust, pass::Baseline), 0.3f);
    EXPECT_EQ(f.profile.ProfilePoints.at(0, quantity::Degree, pass::Current), 0);
    EXPECT_EQ(f.canvases[0].curveLines().at(0).x1, 100);
}

TEST(FillList, ExtraTraceReadsTheEntryAfterTheLine) {
    ListingFixture f;
    f.settings.GraphExtraData = 1;
    f.profile.ExtraTraceData = {"0.1", "0.2", "0.3"};
    // Four lines (0 to 30) and three entries: NumTraces becomes 3, and three light-green segments
    // join the four points.
    f.fill(camListing(flat(0.1), flat(0.2), 0, 30, 10));
    EXPECT_EQ(f.window.NumTraces, 3);
    // Lines 0 and 1 read entries 1 and 2; lines 2 and 3 fall back on the last one.
    const auto curves = f.canvases[0].curveLines();
    std::vector<double> extra;
    for (const DrawnLine& l : curves)
        if (l.colour == colour::LightGreen)
            extra.push_back(l.y2);
    ASSERT_EQ(extra.size(), 3u);
    EXPECT_NEAR(extra[0], f.engine.normalised(0.3), 1e-6);
}

TEST(FillList, StatusLabelNamesTheRecordAndTheBaseline) {
    // A record of just "7" is labelled "Record: 7", while "12 Street" appears as given, and only
    // the first line of a name is kept. With baseline file "example" no Baseline File part
    // follows; with "GM 602" a CR, 68 spaces and that part are appended.
    const struct {
        std::string record;
        std::string baselineFile;
        std::string expected;
    } cases[] = {
        {"7", "", "Divisions are 30 Crank Deg          Record: 7"},
        {"12 Street\r\nsecond line", "", "Divisions are 30 Crank Deg          12 Street"},
        {"12 Street", "example",
         "Divisions are 30 Crank Deg          12 Street       Baseline Record: Record: 3 *"},
        {"12 Street", "GM 602",
         "Divisions are 30 Crank Deg          12 Street       Baseline Record: Record: 3 *\r" +
             std::string(68, ' ') + "       Baseline File: GM 602"},
    };
    for (const auto& c : cases) {
        ListingFixture f;
        f.window.DataFileName = "Example";
        f.recordName = c.record;
        // Baseline settings are set only in the baseline cases; the record name carries a second
        // line so that its trimming to "3 *" can be checked.
        if (!c.baselineFile.empty()) {
            f.settings.BaselineProfileFile = "CP0000003.txt";
            f.settings.BaselineRecordName = "3 *\r\nsecond";
            f.settings.BaselineFileName = c.baselineFile;
        }
        f.fill(camListing(flat(0.1), flat(0.2), 0, 20, 10));
        EXPECT_EQ(f.profile.statusLabel2, c.expected) << c.record << "/" << c.baselineFile;
        // The fill rewrites the fixture's record name to its first line.
        EXPECT_EQ(f.recordName, firstLineOf(c.record));
        if (!c.baselineFile.empty()) {
            EXPECT_EQ(f.settings.BaselineRecordName, "3 *");
        }
    }
}

TEST(FillListSegments, UnitsMarkerBeforeTheFirstPoint) {
    // The letters after "--- " pick the units: C gives CFM, L and LM give LPS, M gives LPM; an
    // unknown letter falls back to CFM with exactly one warning dialog.
    const struct {
        std::string separator;
        std::string units;
        bool complains;
    } cases[] = {
        {"--- C", "CFM", false}, {"--- L", "LPS", false}, {"--- LM", "LPS", false},
        {"--- M", "LPM", false}, {"--- x", "CFM", true},
    };
    for (const auto& c : cases) {
        ListingFixture f;
        f.window.CamMode = 0;
        f.settings.FlowUnits = "Lift";
        // FlowUnits starts as "Lift", so the test can see the marker's units replace it.
        f.fill("AD\r\n" + c.separator + "\r\n1.0   5.0\r\n2.0   6.0\r\nEND\r\n");
        EXPECT_EQ(f.settings.FlowUnits, c.units) << c.separator;
        EXPECT_EQ(f.engine.area.unitsLabel, c.units);
        EXPECT_EQ(f.engine.listing.columnHeading, "Time    " + c.units);
        ASSERT_EQ(f.dialogs.messages.size(), c.complains ? 1u : 0u) << c.separator;
        if (c.complains) {
            EXPECT_EQ(f.dialogs.messages[0].text,
                      "Blowby data appears corrupted, but will still try to be read.  No 'Units' "
                      "marker was found.  'CFM' units will be assumed.");
        }
    }
}

TEST(FillListSegments, ThreeSeparatorsAndEndLeaveSegmentCountTwo) {
    ListingFixture f;
    f.window.CamMode = 0;
    // Three separators split the data, the first also carrying the units; the line after END is
    // not listed, which leaves four lines.
    f.fill("AD\r\n--- C\r\n10:00:00 06/15/26\r\n1.0   5.0\r\n2.0   6.0\r\n---\r\n"
           "10:05:00 06/15/26\r\n1.0   7.0\r\n---\r\n3.5   8.0\r\nEND\r\n9.0   1.0\r\n");
    EXPECT_EQ(f.engine.segments.SegmentCount, 2);
    EXPECT_EQ(f.engine.segments.segments[0].recordTime, "10:00:00 06/15/26");
    EXPECT_EQ(f.engine.segments.segments[1].recordTime, "10:05:00 06/15/26");
    EXPECT_EQ(f.engine.segments.segments[1].firstLine, 2);
    EXPECT_EQ(f.engine.segments.segments[1].startX, 2);
    EXPECT_EQ(f.engine.segments.segments[3].firstLine, 5);
    // Points after a separator are put on the running time axis.
    ASSERT_EQ(f.lines().size(), 4u);
    // 1.0 after the second separator becomes 3.0 (1.0 plus the previous last time, 2.0), and 3.5
    // after the third becomes 6.5 (3.5 + 3.0).
    EXPECT_EQ(f.lines()[2], "3.0:    7.0");
    EXPECT_EQ(f.lines()[3], "6.5:    8.0");
}

} // namespace
} // namespace lt::test
