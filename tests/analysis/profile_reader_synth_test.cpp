// The listing of synthesized profiles against the cam models they were
// built from: 0.050" crossings, the exhaust opening and intake closing
// points, and the sample degrees after the glitch repair.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "analysis/cam_profile_reader.h"
#include "analysis_fixture.h"
#include "sim/lobe_shape.h"

namespace lt {
namespace {

struct CamCase {
    const char* name;
    double intakeDuration, intakeLift, exhaustDuration, exhaustLift;
    double rockerRatio, lash;
    double degreesPerSample;
    double rotCal = 0.0878906;
    int glitchSample = -1;
    bool swapped = false;
    bool wraps = false;
};

// Durations 190-260 at 0.050", lifts 0.350-0.650", rocker ratios 1.5-1.7,
// lash 0 and 0.020, 0.5 to 8 degrees a sample, with and without glitches,
// swapped channels and an encoder that passes 32767.
const CamCase kCams[] = {
    {"mild hydraulic", 194, 0.390, 206, 0.410, 1.5, 0, 4.5},
    {"short, fine sampling", 190, 0.350, 198, 0.360, 1.5, 0, 0.5},
    {"long solid, coarse sampling", 256, 0.640, 260, 0.650, 1.7, 0.020, 8},
    {"solid with glitch", 236, 0.560, 244, 0.580, 1.6, 0.020, 4.5, 0.0878906, 90},
    {"glitch on the exhaust flank", 220, 0.500, 230, 0.520, 1.5, 0, 6, 0.0878906, 60},
    {"swapped channels", 224, 0.480, 232, 0.500, 1.7, 0, 3},
    {"swapped with glitch and lash", 248, 0.600, 252, 0.620, 1.6, 0.020, 2, 0.0878906, 300, true},
    {"coarse encoder", 210, 0.450, 214, 0.460, 1.55, 0, 7, 0.35},
    {"encoder passes 32767", 214, 0.470, 222, 0.480, 1.65, 0.020, 4.5, 0.0878906, -1, false, true},
};

void PrintTo(const CamCase& c, std::ostream* os) {
    *os << c.name;
}

sim::CamModel modelOf(const CamCase& c) {
    sim::CamModel m;
    m.intake = {c.intakeDuration, c.intakeLift, 108, c.rockerRatio, c.lash};
    m.exhaust = {c.exhaustDuration, c.exhaustLift, 114, c.rockerRatio, c.lash};
    m.crankingRpm = c.degreesPerSample / (6 * 0.005);
    m.rotCal = c.rotCal;
    if (c.glitchSample >= 0)
        m.glitch = sim::GlitchSpec{c.glitchSample};
    m.intakeOnChannelA = c.swapped;
    m.encoderWraps = c.wraps;
    return m;
}

// Where the cam lift of a lobe passes `lift` on its opening (-1) or closing (+1) side.
double crankDegreeAt(const sim::LobeSpec& lobe, const sim::LobeTruth& truth, double lift,
                     int side) {
    return truth.peakDegree + side * sim::LobeShape(lobe).halfWidthAt(lift);
}

class SynthesizedListing : public ::testing::TestWithParam<CamCase> {
  protected:
    void SetUp() override {
        model = modelOf(GetParam());
        synth = sim::synthesize(model);
        const int row = f.addMeasurement(synth, "CP0000010.txt");
        reading = ReadCamProfileFile(f.context, row, "CP0000010.txt", 0);
        lines = test::listingLines(reading.listing.TotalInstr);
    }
    test::AnalysisFixture f;
    sim::CamModel model;
    sim::SynthResult synth;
    CamProfileReading reading;
    std::vector<test::ListingLine> lines;
};

TEST_P(SynthesizedListing, CrossesFiftyThousandthsWithinOneDegreeOfTheTruth) {
    ASSERT_GT(lines.size(), 50u);
    const test::Crossings exhaust = test::crossingsAt(lines, false, 0.050);
    const test::Crossings intake = test::crossingsAt(lines, true, 0.050);
    EXPECT_NEAR(exhaust.rise, synth.truth.exhaust.openDegree[0], 1.0);
    EXPECT_NEAR(exhaust.fall, synth.truth.exhaust.closeDegree[0], 1.0);
    EXPECT_NEAR(intake.rise, synth.truth.intake.openDegree[0], 1.0);
    EXPECT_NEAR(intake.fall, synth.truth.intake.closeDegree[0], 1.0);
}

TEST_P(SynthesizedListing, ExhaustOpeningAndIntakeClosingComeAtTheFirstSamplePastTheirLifts) {
    const CamCase& c = GetParam();
    const double closed = c.lash / c.rockerRatio;
    const double spacing = c.degreesPerSample * (1 + model.speedRipple) + 0.1;
    const double exhaustOpens =
        crankDegreeAt(model.exhaust, synth.truth.exhaust, closed + 0.02, -1);
    const double intakeCloses = crankDegreeAt(model.intake, synth.truth.intake, closed + 0.01, +1);
    EXPECT_GE(reading.ExhOpenDeg, exhaustOpens - 0.3);
    EXPECT_LE(reading.ExhOpenDeg, exhaustOpens + spacing);
    EXPECT_GE(reading.IntCloseDeg, intakeCloses - 0.3);
    EXPECT_LE(reading.IntCloseDeg, intakeCloses + spacing);
}

TEST_P(SynthesizedListing, SampleDegreesFollowTheEncoderAfterRepair) {
    // An unrepaired glitch puts one sample half a step off; the repair lays it
    // out evenly between its neighbours, within a few hundredths of the truth.
    const CamCase& c = GetParam();
    const std::vector<double>& truth = synth.truth.sampleDegrees;
    ASSERT_EQ(reading.DegNowArray.size(), truth.size());
    double worst = 0;
    for (std::size_t i = 0; i < truth.size(); ++i)
        worst = std::max(worst, std::fabs(reading.DegNowArray[i] - truth[i]));
    EXPECT_LT(worst, c.rotCal / 2 + 0.01 + c.degreesPerSample * 0.02);
}

INSTANTIATE_TEST_SUITE_P(Cams, SynthesizedListing, ::testing::ValuesIn(kCams),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(SynthesizedListingBaseline, BaselineCalibrationComesFromTheBaselineCells) {
    test::AnalysisFixture f;
    const sim::SynthResult synth = sim::synthesize(modelOf(kCams[0]));
    f.addMeasurement(synth, "CP0000011.txt");
    // The baseline cells by grid column: 15 Rotary Calib ... 21 Lift Cal 2.
    for (int k = 0; k < 7; ++k)
        f.settings.BaselineRecordFields[static_cast<std::size_t>(15 + k)] = synth.record[27 + k];
    CamRecord& record = f.records.record(1);
    for (int k = 27; k <= 33; ++k)
        record.fields[static_cast<std::size_t>(k)] = "0";
    const CamProfileReading fromBaseline = ReadCamProfileFile(f.context, 1, "CP0000011.txt", 1);
    const CamProfileReading fromRecord = ReadCamProfileFile(f.context, 1, "CP0000011.txt", 0);
    EXPECT_NEAR(
        test::crossingsAt(test::listingLines(fromBaseline.listing.TotalInstr), false, 0.050).rise,
        synth.truth.exhaust.openDegree[0], 1.0);
    // With the record's zeroed calibration every degree is 0.00.
    EXPECT_EQ(fromRecord.listing.TotalInstr.substr(0, 4), "0.00");
}

} // namespace
} // namespace lt
