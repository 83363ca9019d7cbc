// The cam card and the tolerance check on profiles synthesized from known
// cams, read as the graph reads them.
#include <gtest/gtest.h>

#include "analysis/analysis_fixture.h"
#include "analysis/cam_card.h"
#include "analysis/tolerance_check.h"
#include "core/text_lines.h"
#include "sim/lobe_shape.h"

namespace lt::test {
namespace {

struct CardCase {
    const char* name;
    sim::LobeSpec intake;
    sim::LobeSpec exhaust;
};

// Different lobe separations, rocker ratios and lashes; the last has so much
// lash that the valve sits still until the cam is past 0.006".
const CardCase kCams[] = {
    {"hydraulic 1.5, LSA 112", {194, 0.390, 108, 1.5, 0.0}, {206, 0.410, 116, 1.5, 0.0}},
    {"hydraulic 1.6, LSA 110", {218, 0.470, 106, 1.6, 0.0}, {226, 0.480, 114, 1.6, 0.0}},
    {"solid 1.6 and 1.5, LSA 108", {236, 0.560, 104, 1.6, 0.008}, {244, 0.540, 112, 1.5, 0.006}},
    {"solid 1.7, lash 0.022, LSA 111",
     {250, 0.600, 106, 1.7, 0.022},
     {258, 0.600, 116, 1.7, 0.024}},
};

// Each samples() call adds a record, so in a fresh fixture the first call is row 1 and the second
// row 2.
struct Measured : AnalysisFixture {
    // The listing of a synthesized cam, as "Graph Profile" reads it.
    std::vector<ListedSample> samples(const sim::CamModel& model, const std::string& file) {
        const int row = addMeasurement(sim::synthesize(model), file);
        return readAndApply(row, file).listing.samples;
    }
    ProfileCalibration calibration(int row) const { return recordCalibration(records.record(row)); }
};

sim::CamModel modelOf(const CardCase& c) {
    sim::CamModel model;
    model.intake = c.intake;
    model.exhaust = c.exhaust;
    return model;
}

double durationAt(const sim::LobeSpec& lobe, double lift) {
    // A lobe's duration at a lift is twice its half width there: a half width of 55 degrees gives
    // 110.
    return 2 * sim::LobeShape(lobe).halfWidthAt(lift);
}

void expectLobe(const LobeCard& card, const sim::LobeSpec& cam, bool intake) {
    const double half050 = durationAt(cam, 0.050) / 2;
    const sim::LobeShape shape(cam);
    // value_or(0) turns a missing value into a failed comparison, since no expected value here is
    // near 0.
    EXPECT_NEAR(card.duration050.value_or(0), cam.durationAt050, 0.5);
    EXPECT_NEAR(card.duration200.value_or(0), durationAt(cam, 0.200), 0.5);
    // The listing's lifts come in steps of 0.001", two crank degrees of a
    // 0.0005"/deg ramp: the flanks' 0.006" points are good to a degree each.
    if (cam.lash / cam.rockerRatio < kAdvertisedLift) {
        EXPECT_NEAR(card.advertisedDuration.value_or(0), durationAt(cam, 0.006), 1.5);
    } else { // the profile cannot tell where the cam passes 0.006"
        EXPECT_FALSE(card.advertisedDuration);
    }
    EXPECT_NEAR(card.camLift, shape.maxCamLift(), 0.001);
    // Valve lift is cam lift times rocker ratio less the lash: 0.300 at 1.6 with 0.020 lash gives
    // 0.460.
    EXPECT_NEAR(card.valveLift.value_or(0), shape.maxCamLift() * cam.rockerRatio - cam.lash, 0.001);
    EXPECT_NEAR(card.centerline.value_or(0), cam.centerline, 0.5);
    // Intake opens before overlap TDC and closes after intake BDC; exhaust
    // opens before exhaust BDC and closes after overlap TDC.
    const double peak = intake ? 360 + cam.centerline : 360 - cam.centerline;
    EXPECT_NEAR(card.opens050.value_or(0), (intake ? 360 : 180) - (peak - half050), 0.5);
    EXPECT_NEAR(card.closes050.value_or(0), peak + half050 - (intake ? 540 : 360), 0.5);
}

TEST(CamCard, KnownCamsGiveTheirCard) {
    for (const CardCase& c : kCams) {
        SCOPED_TRACE(c.name);
        // A fresh fixture per cam, so each record is row 1 and its file CP0000001.txt is not
        // shared.
        Measured m;
        const auto listed = m.samples(modelOf(c), "CP0000001.txt");
        const CamCard card = camCard(listed, m.calibration(1));
        {
            SCOPED_TRACE("intake");
            expectLobe(card.intake, c.intake, true);
        }
        {
            SCOPED_TRACE("exhaust");
            expectLobe(card.exhaust, c.exhaust, false);
        }
        // Lobe separation is the mean of the two centerlines: (108 + 116) / 2 = 112 for the first
        // cam.
        EXPECT_NEAR(card.lobeSeparation.value_or(0),
                    (c.intake.centerline + c.exhaust.centerline) / 2, 0.5);
        // Overlap is each lobe's half duration less its centerline, summed: the first cam gives
        // 206/2 - 116 + 194/2 - 108 = -24, which is why -999 and not 0 marks a missing value.
        const double overlap = c.exhaust.durationAt050 / 2 - c.exhaust.centerline +
                               c.intake.durationAt050 / 2 - c.intake.centerline;
        EXPECT_NEAR(card.overlap050.value_or(-999), overlap, 0.5);
    }
}

TEST(CamCard, TheGraphsShiftMovesTheEventsButNotTheDurations) {
    Measured m;
    const auto listed = m.samples(modelOf(kCams[0]), "CP0000001.txt");
    const CamCard plain = camCard(listed, m.calibration(1));
    // A retard of 4 moves the intake centerline 4 later and the exhaust 4 earlier, while durations
    // and lobe separation stay put.
    const CamCard retarded = camCard(listed, m.calibration(1), 4);
    EXPECT_NEAR(*retarded.intake.centerline, *plain.intake.centerline + 4, 1e-9);
    EXPECT_NEAR(*retarded.exhaust.centerline, *plain.exhaust.centerline - 4, 1e-9);
    EXPECT_NEAR(*retarded.intake.duration050, *plain.intake.duration050, 1e-9);
    EXPECT_NEAR(*retarded.lobeSeparation, *plain.lobeSeparation, 1e-9);
    EXPECT_NE(camCardText(retarded, "r").find("Shifted 4.0 deg retard as graphed\n"),
              std::string::npos);
}

TEST(CamCard, TheGraphsPointsGiveTheSameCardAsTheListing) {
    Measured m;
    const auto listed = m.samples(modelOf(kCams[1]), "CP0000001.txt");
    ProfilePointTable points;
    for (std::size_t g = 0; g < listed.size(); ++g) {
        const int i = static_cast<int>(g);
        // The listing goes into the Current pass as floats; the 0.01 tolerance allows for that
        // rounding when graphedSamples reads it back.
        points.at(i, quantity::Degree, pass::Current) = static_cast<float>(listed[g].degree);
        points.at(i, quantity::Exhaust, pass::Current) = static_cast<float>(listed[g].exhaust);
        points.at(i, quantity::Intake, pass::Current) = static_cast<float>(listed[g].intake);
    }
    const std::vector<ListedSample> graphed = graphedSamples(points, pass::Current);
    ASSERT_EQ(graphed.size(), listed.size());
    const CamCard fromPoints = camCard(graphed, m.calibration(1));
    const CamCard fromListing = camCard(listed, m.calibration(1));
    EXPECT_NEAR(*fromPoints.intake.duration050, *fromListing.intake.duration050, 0.01);
    EXPECT_NEAR(*fromPoints.exhaust.centerline, *fromListing.exhaust.centerline, 0.01);
}

TEST(CamCard, CsvRowsAndBlanksForLevelsNeverReached) {
    Measured m;
    // The heaviest-lash cam, so the advertised duration is blank for both lobes.
    const auto listed = m.samples(modelOf(kCams[3]), "CP0000001.txt");
    const std::vector<std::string> rows = splitLines(camCardCsv(camCard(listed, m.calibration(1))));
    const char* const items[] = {"item",         "advertised_duration_006",
                                 "duration_050", "duration_200",
                                 "cam_lift",     "valve_lift",
                                 "centerline",   "opens_050",
                                 "closes_050",   "lobe_separation",
                                 "overlap_050"};
    // A header row and ten items, one row each, in this order.
    ASSERT_EQ(rows.size(), std::size(items));
    EXPECT_EQ(rows[0], "item,intake,exhaust");
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_TRUE(rows[i].starts_with(std::string(items[i]) + ",")) << rows[i];
    // This cam's lash hides 0.006"; the lobe separation has no exhaust value.
    EXPECT_EQ(rows[1], "advertised_duration_006,,");
    // The lobe separation row holds only an intake value and leaves the exhaust column empty.
    EXPECT_TRUE(rows[9].ends_with(",")) << rows[9];
    EXPECT_TRUE(camCardCsv(camCard(listed, m.calibration(1))).ends_with("\r\n"));
}

TEST(CamCard, TextShowsEveryItemWithItsDeadCentre) {
    Measured m;
    const auto listed = m.samples(modelOf(kCams[0]), "CP0000001.txt");
    const std::string text = camCardText(camCard(listed, m.calibration(1)), "1 my cam");
    for (const char* part :
         {"Cam Card: 1 my cam\n", "Lift levels are cam lift\n", "Duration @ .006\"",
          "Duration @ .050\"", "Duration @ .200\"", "Cam lift", "Valve lift", "Rocker ratio",
          "ATDC", "BTDC", "BBDC", "ABDC", "Lobe separation", "Overlap @ .050\""})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    // With no shift passed, the card has no "Shifted" line.
    EXPECT_EQ(text.find("Shifted"), std::string::npos);
}

// The baseline and a record of the same home, both read as the graph reads them.
struct CheckFixture : Measured {
    ProfilePointTable points;
    void fill(int which, const std::vector<ListedSample>& listed) {
        // Stops at kProfilePointCount, so a longer listing is cut to the table's size.
        for (std::size_t g = 0; g < listed.size() && g < kProfilePointCount; ++g) {
            const int i = static_cast<int>(g);
            points.at(i, quantity::Degree, which) = static_cast<float>(listed[g].degree);
            points.at(i, quantity::Exhaust, which) = static_cast<float>(listed[g].exhaust);
            points.at(i, quantity::Intake, which) = static_cast<float>(listed[g].intake);
        }
    }
    ToleranceCheck check(const sim::CamModel& baseline, const sim::CamModel& record,
                         double tolerance = kDefaultLiftTolerance) {
        // Baseline first: it becomes row 1 and CP0000001.txt, the record row 2.
        fill(pass::Baseline, samples(baseline, "CP0000001.txt"));
        fill(pass::Current, samples(record, "CP0000002.txt"));
        return checkTolerance(points, tolerance);
    }
};

sim::CamModel retarded(sim::CamModel model, double degrees) {
    // Same sign as the graph's shift: retard moves the intake later and the exhaust earlier.
    model.intake.centerline += degrees;
    model.exhaust.centerline -= degrees;
    return model;
}

sim::CamModel groundLow(sim::CamModel model, double camLift) {
    for (sim::LobeSpec* lobe : {&model.intake, &model.exhaust})
        lobe->maxValveLift -= camLift * lobe->rockerRatio;
    return model;
}

TEST(ToleranceCheck, PassesTheSameCamAndOneInstalledOffTime) {
    const sim::CamModel cam = modelOf(kCams[1]);
    for (double shift : {0.0, 4.0, -6.0}) {
        SCOPED_TRACE(shift);
        CheckFixture f;
        const ToleranceCheck check = f.check(cam, retarded(cam, shift));
        // The check finds the shift that realigns the record, the opposite of the retard applied:
        // 4 gives -4.
        EXPECT_EQ(check.match.shift, static_cast<int>(-shift));
        EXPECT_TRUE(check.pass()) << toleranceCheckText(check);
        // A lobe of 0.294" cam lift reaches the window from 0.250" and no higher one.
        for (std::size_t k = 0; k < kToleranceWindows; ++k)
            EXPECT_EQ(check.intake.windows[k].has_value(), k <= 4) << k;
    }
}

TEST(ToleranceCheck, FailsACamGroundLowAndShowsWhere) {
    const sim::CamModel cam = modelOf(kCams[1]);
    CheckFixture f;
    const ToleranceCheck check = f.check(cam, groundLow(cam, 0.004));
    EXPECT_EQ(check.match.shift, 0);
    EXPECT_FALSE(check.intake.pass);
    EXPECT_FALSE(check.exhaust.pass);
    // The whole-lobe difference is the cam lift taken off, negative because the record is lower.
    EXPECT_NEAR(*check.intake.wholeLobe, -0.004, 0.0005);
    // The flanks keep their 0.050" duration: the loss is at the nose.
    EXPECT_LT(std::abs(*check.intake.windows[0]), 0.002);
    const std::string text = toleranceCheckText(check);
    EXPECT_NE(text.find("Intake:  FAIL: largest difference -0.00"), std::string::npos) << text;
    EXPECT_NE(text.find("Exhaust: FAIL"), std::string::npos) << text;
    // A looser tolerance lets it through.
    EXPECT_TRUE(checkTolerance(f.points, 0.005).pass());
}

TEST(ToleranceCheck, WindowsFollowTheEventLevels) {
    const struct {
        int k;
        double bottom;
        std::optional<double> top;
    } windows[] = {{0, 0.05, 0.10}, {4, 0.25, 0.30}, {8, 0.45, 0.50}, {9, 0.50, std::nullopt}};
    for (const auto& w : windows) {
        EXPECT_NEAR(windowBottom(w.k), w.bottom, 1e-12);
        EXPECT_EQ(windowTop(w.k).has_value(), w.top.has_value());
        if (w.top) {
            EXPECT_NEAR(*windowTop(w.k), *w.top, 1e-12);
        }
    }
}

TEST(ToleranceCheck, NothingToCompareFails) {
    CheckFixture f;
    // Only the Current pass is filled; with no baseline the check fails rather than passing on
    // nothing.
    f.fill(pass::Current, f.samples(modelOf(kCams[0]), "CP0000001.txt"));
    const ToleranceCheck check = checkTolerance(f.points, kDefaultLiftTolerance);
    EXPECT_FALSE(check.pass());
    EXPECT_NE(toleranceCheckText(check).find("Intake:  FAIL: nothing to compare"),
              std::string::npos);
}

} // namespace
} // namespace lt::test
