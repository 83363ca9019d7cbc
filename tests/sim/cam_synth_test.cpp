// The synthesizer's profile, read back the way the program reads profiles,
// must show the cam it was built from.
#include <gtest/gtest.h>

#include <cmath>

#include "core/lenient_parse.h"
#include "core/text_lines.h"
#include "profile_lift.h"
#include "sim/cam_synth.h"
#include "sim/lobe_shape.h"
#include "sim/scenario_setup.h"

namespace lt::sim {
namespace {

using test::camLiftListing;
using test::crossing;

// Flags the test when the name is unknown and then returns a default-constructed model.
CamModel named(const std::string& name) {
    CamModel cam;
    EXPECT_TRUE(namedCam(name, cam));
    return cam;
}

struct EventCase {
    const char* name;
    CamModel cam;
};

// Builds the event cases from named cams, each with one change: lash and rocker ratio, swapped
// channels, a wrapping encoder, faster cranking with more ripple, or metric units with another
// first-sensor calibration.
std::vector<EventCase> eventCases() {
    std::vector<EventCase> cases;
    cases.push_back({"crate 602", named("602")});
    cases.push_back({"crate 604", named("604")});
    CamModel solid = named("example");
    solid.intake.lash = 0.016;
    solid.exhaust.lash = 0.018;
    solid.intake.rockerRatio = solid.exhaust.rockerRatio = 1.6;
    cases.push_back({"solid lifters with lash, 1.6 rockers", solid});
    CamModel swapped = named("604");
    swapped.intakeOnChannelA = true;
    cases.push_back({"intake on channel A", swapped});
    CamModel wrapped = named("602");
    wrapped.encoderWraps = true;
    cases.push_back({"encoder counts past 32767", wrapped});
    CamModel fast = named("example");
    fast.crankingRpm = 250;
    fast.speedRipple = 0.06;
    cases.push_back({"fast cranking, more ripple", fast});
    CamModel metric = named("602");
    metric.metric = true;
    metric.liftCal1 = 0.00025;
    cases.push_back({"metric, different sensor calibrations", metric});
    return cases;
}

// Each reply is prefixed with an "OC" line and passed through storedProfileFileText, as the
// program stores it, and then listed. For each lobe, the 0.050 lift crossings must fall within
// half a degree of the synthesizer's true open and close events.
TEST(CamSynth, ProfileGivesTheRatedEventsWithinHalfADegree) {
    for (const EventCase& c : eventCases()) {
        SCOPED_TRACE(c.name);
        SynthResult r = synthesize(c.cam);
        std::string file = storedProfileFileText("OC\r\n" + r.profileReply);
        auto points = camLiftListing(file, r.record);
        ASSERT_GT(points.size(), 80u);
        for (bool intake : {true, false}) {
            const LobeTruth& truth = intake ? r.truth.intake : r.truth.exhaust;
            auto events = crossing(points, intake, 0.050);
            ASSERT_TRUE(events.has_value());
            EXPECT_NEAR(events->open, truth.openDegree[0], 0.5);
            EXPECT_NEAR(events->close, truth.closeDegree[0], 0.5);
            // The truth duration must equal the model's own duration, so the synthesizer built the
            // lobe it was asked for.
            EXPECT_NEAR(truth.durationAt050, (intake ? c.cam.intake : c.cam.exhaust).durationAt050,
                        1e-6);
        }
    }
}

// This test lists the raw reply, without the stored-file step. The listing gives cam lift, so the
// peak is the valve lift over the 1.5 rocker ratio: 0.435 / 1.5 = 0.290 for the intake.
TEST(CamSynth, ListingPeaksAtTheModelLift) {
    CamModel cam = named("604");
    SynthResult r = synthesize(cam);
    auto points = camLiftListing(r.profileReply, r.record);
    double intake = 0, exhaust = 0;
    for (const auto& p : points)
        intake = std::max(intake, p.intake), exhaust = std::max(exhaust, p.exhaust);
    // Sampling every few degrees misses the nose by a hair at most.
    EXPECT_NEAR(intake, 0.435 / 1.5, 0.002);
    EXPECT_NEAR(exhaust, 0.460 / 1.5, 0.002);
}

TEST(CamSynth, ReportedEventsAgreeWithDurationsAndCenterlines) {
    CamModel cam = named("602");
    SynthResult r = synthesize(cam);
    const RecordValues& v = r.record;
    // The grid derives the durations as open + close + 180.
    EXPECT_NEAR(parseNumber(v[11]) + parseNumber(v[15]) + 180, 194, 0.11);
    EXPECT_NEAR(parseNumber(v[19]) + parseNumber(v[23]) + 180, 206, 0.11);
    // The same cam's spec has 108 and 116 as centerlines and 0.390 and 0.410 as lifts. These
    // fields print them with fixed decimals.
    EXPECT_EQ(v[3], "108.0");
    EXPECT_EQ(v[4], "116.0");
    EXPECT_EQ(v[5], "0.390");
    EXPECT_EQ(v[6], "0.410");
    EXPECT_EQ(v[7], "0.050");
    // Intake centerline after overlap TDC from the events: (close - open + 180) / 2.
    EXPECT_NEAR((r.truth.intake.reportedClose[0] - r.truth.intake.reportedOpen[0] + 180) / 2, 108,
                1e-9);
    // The exhaust centerline uses the mirrored form, (open - close + 180) / 2.
    EXPECT_NEAR((r.truth.exhaust.reportedOpen[0] - r.truth.exhaust.reportedClose[0] + 180) / 2, 116,
                1e-9);
}

// The synthesizer's truth flag and the flag the listing sets from the reply must agree for both
// placements of the intake channel.
TEST(CamSynth, ChannelSwapIsWhereTheTruthSays) {
    for (bool swap : {false, true}) {
        CamModel cam = named("602");
        cam.intakeOnChannelA = swap;
        SynthResult r = synthesize(cam);
        EXPECT_EQ(r.truth.channelsSwapped, swap);
        bool swapped = false;
        camLiftListing(r.profileReply, r.record, &swapped);
        EXPECT_EQ(swapped, swap);
    }
}

// The step into sample 70 must exceed 1.3 times the average and the step into sample 71 must fall
// under 0.7 times. Every other step stays strictly between these bounds.
TEST(CamSynth, GlitchIsALongAndAShortStepAtTheTruthSample) {
    CamModel cam = named("602");
    cam.glitch = GlitchSpec{70};
    SynthResult r = synthesize(cam);
    ASSERT_EQ(r.truth.glitchSample, 70);
    test::ParsedProfile p = test::parseProfile(r.profileReply);
    std::vector<double> d;
    double sum = 0;
    // d[i] holds the encoder step into sample i + 1, hence sample = i + 1 below.
    for (int i = 1; i <= p.lastIndex; ++i) {
        d.push_back(test::encoderCount(p.samples[i]) - test::encoderCount(p.samples[i - 1]));
        sum += d.back();
    }
    double avg = sum / static_cast<double>(d.size());
    // Both bounds are rounded, so a step equal to a rounded bound counts as outside.
    double hi = std::round(avg * 1.3), lo = std::round(avg * 0.7);
    for (std::size_t i = 0; i < d.size(); ++i) {
        int sample = static_cast<int>(i) + 1;
        if (sample == 70)
            EXPECT_GT(d[i], hi);
        else if (sample == 71)
            EXPECT_LT(d[i], lo);
        else
            EXPECT_TRUE(d[i] > lo && d[i] < hi) << "sample " << sample << " step " << d[i];
    }
}

// With wrapping, the printed fourth field turns negative for some samples. Yet encoderCount must
// rise at every sample and end above 32767, while the TDC count stays below 32768.
TEST(CamSynth, WrappedEncoderPrintsNegativeCountsWithAFifthField) {
    CamModel cam = named("602");
    cam.encoderWraps = true;
    SynthResult r = synthesize(cam);
    test::ParsedProfile p = test::parseProfile(r.profileReply);
    bool sawNegative = false;
    double previous = -1e9;
    for (int i = 0; i <= p.lastIndex; ++i) {
        if (p.samples[i].f[3][0] == '-')
            sawNegative = true;
        double count = test::encoderCount(p.samples[i]);
        EXPECT_GT(count, previous);
        previous = count;
    }
    EXPECT_TRUE(sawNegative);
    EXPECT_LT(p.tdcCount, 32768);
    EXPECT_GT(previous, 32767);
}

TEST(CamSynth, HeaderLinesNeverLowerTheChannelMinimums) {
    // Any line with a colon is a sample line to the reader; header lines carry
    // one word after it, so they set no lift field.
    SynthResult r = synthesize(named("602"));
    test::ParsedProfile p = test::parseProfile(r.profileReply);
    // Both minimums come from sample lines alone. A header line read as a sample would set a lower
    // value.
    EXPECT_EQ(p.minA, 310);
    EXPECT_EQ(p.minB, 285);
}

// Only samples before 360 degrees are searched, so the peak found is the one near firing TDC at 0.
// Its counts, converted by (c - 410) × 300 / 3277, must match the truth peak within 3.
TEST(CamSynth, PressurePeaksAtFiringTdcWithTheCompressionOfTheModel) {
    CamModel cam = named("example");
    cam.pressure = PressureSpec{10.0, 1.6, 300, false, 0.0};
    SynthResult r = synthesize(cam);
    ASSERT_TRUE(r.truth.hasPressure);
    EXPECT_NEAR(r.truth.clearanceVolume, 3.5 * 12.56636 / 9, 1e-9);
    test::ParsedProfile p = test::parseProfile(r.profileReply);
    int best = 0;
    double bestCounts = 0;
    for (int i = 0; i <= p.lastIndex; ++i) {
        double c = parseNumber(p.samples[i].f[2]);
        if (c > bestCounts && r.truth.sampleDegrees[i] < 360)
            bestCounts = c, best = i;
    }
    EXPECT_NEAR(r.truth.sampleDegrees[best], 0, 5);
    EXPECT_NEAR((bestCounts - 410) * 300 / 3277, r.truth.peakPressure, 3);
    EXPECT_GT(r.truth.peakPressure, 100);
}

// Storing drops the "PROFILE FOLLOWS" line. It keeps the samples header and the empty line before
// the TDC line, and ends with "END" and an empty line.
TEST(CamSynth, StoredProfileLosesTheLineBeforeTheEmptyLine) {
    SynthResult r = synthesize(named("602"));
    std::string file = storedProfileFileText("OC\r\n" + r.profileReply);
    EXPECT_EQ(file.find("PROFILE FOLLOWS"), std::string::npos);
    EXPECT_NE(file.find("SAMPLES: "), std::string::npos);
    EXPECT_NE(file.find("\r\n\r\nTDC[COUNT]: "), std::string::npos);
    EXPECT_EQ(file.substr(file.size() - 7), "END\r\n\r\n");
}

// Each lobe reaches 0.050 at plus and minus half its duration and peaks at valve lift over rocker
// ratio at 0. It is zero past halfWidth. The third and fourth cases also fill the further LobeSpec
// fields.
TEST(LobeShape, HitsDurationAndLiftExactlyAndRisesSmoothly) {
    struct Case {
        LobeSpec spec;
    } cases[] = {{{194, 0.390, 108, 1.5, 0}},
                 {{221, 0.460, 114, 1.5, 0}},
                 {{260, 0.600, 106, 1.7, 0.020, 0.010, 24}},
                 {{180, 0.300, 110, 1.5, 0, 0.0, 1}}};
    for (const Case& c : cases) {
        LobeShape lobe(c.spec);
        EXPECT_NEAR(lobe.camLift(c.spec.durationAt050 / 2), 0.050, 1e-9);
        EXPECT_NEAR(lobe.camLift(-c.spec.durationAt050 / 2), 0.050, 1e-9);
        EXPECT_DOUBLE_EQ(lobe.camLift(0), c.spec.maxValveLift / c.spec.rockerRatio);
        EXPECT_NEAR(lobe.halfWidthAt(0.050), c.spec.durationAt050 / 2, 1e-9);
        // Velocity continuous through the join of flank and ramp.
        double x = lobe.flankLength(), h = 1e-5;
        // One-sided slopes taken 1e-5 on either side of the flank end must agree within 1e-6; a
        // jump in velocity there would break this.
        double inside = (lobe.camLift(x) - lobe.camLift(x - h)) / h;
        double outside = (lobe.camLift(x + h) - lobe.camLift(x)) / h;
        EXPECT_NEAR(inside, outside, 1e-6);
        EXPECT_EQ(lobe.camLift(lobe.halfWidth() + 0.1), 0);
    }
}

// Construction throws invalid_argument in three cases. These are a lift over ratio under 0.050,
// the second spec's further field values, and a rocker ratio of 0.
TEST(LobeShape, RefusesLobesThatCannotExist) {
    EXPECT_THROW(LobeShape(LobeSpec{200, 0.060, 110, 1.5, 0}),
                 std::invalid_argument); // lift below 0.050 cam
    EXPECT_THROW(LobeShape(LobeSpec{200, 0.400, 110, 1.5, 0, 0.060, 10}), std::invalid_argument);
    EXPECT_THROW(LobeShape(LobeSpec{200, 0.400, 110, 0, 0}), std::invalid_argument);
}

} // namespace
} // namespace lt::sim
