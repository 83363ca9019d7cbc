// Velocity and acceleration of the cam lift: exact on polynomials sampled at
// uneven degrees, and within 2 % of the synthesizer's cam models measured
// with a rippling cranking speed, as the profile reader reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "analysis/cam_profile_reader.h"
#include "analysis/lift_kinematics.h"
#include "analysis_fixture.h"
#include "sim/lobe_shape.h"

namespace lt {
namespace {

ListedSample sampleAt(double degree, double exhaust, double intake) {
    ListedSample s;
    s.degree = degree;
    s.exhaust = s.exhaustAsGraphed = exhaust;
    s.intake = intake;
    return s;
}

// Degrees 4 to 6 apart, as a rippling cranking speed spaces them.
std::vector<double> unevenDegrees(double from, double to) {
    std::vector<double> degrees;
    for (double d = from; d <= to; d += 5 + std::sin(d / 7))
        degrees.push_back(d);
    return degrees;
}

TEST(LiftKinematics, ACubicAtUnevenDegreesGivesItsExactDerivatives) {
    const auto exhaust = [](double d) {
        const double t = d - 300;
        return 0.2 + 0.003 * t + 2e-5 * t * t - 4e-8 * t * t * t;
    };
    const auto intake = [](double d) { return 0.05 - 0.001 * (d - 400); };
    std::vector<ListedSample> samples;
    // The columns rounded as the listing shows them; the fit takes the
    // reader's unrounded lifts.
    const auto listed = [](double lift) { return std::round(lift * 1000) / 1000; };
    for (double d : unevenDegrees(0, 720)) {
        ListedSample s = sampleAt(d, listed(exhaust(d)), listed(intake(d)));
        s.exhaustUnrounded = exhaust(d);
        s.intakeUnrounded = intake(d);
        samples.push_back(s);
    }
    // The order of the lines does not matter.
    std::shuffle(samples.begin(), samples.end(), std::mt19937(7));
    const LiftKinematics k = liftKinematics(samples);
    ASSERT_GT(k.rows.size(), 600u);
    for (std::size_t i = 0; i < k.rows.size(); ++i) {
        const KinematicsRow& row = k.rows[i];
        if (i > 0) {
            EXPECT_EQ(row.degree, k.rows[i - 1].degree + 1);
        }
        const double t = row.degree - 300;
        EXPECT_NEAR(row.exhaust.lift, exhaust(row.degree), 1e-9);
        EXPECT_NEAR(row.exhaust.velocity, 0.003 + 4e-5 * t - 1.2e-7 * t * t, 1e-10);
        EXPECT_NEAR(row.exhaust.acceleration, 4e-5 - 2.4e-7 * t, 1e-11);
        EXPECT_NEAR(row.intake.velocity, -0.001, 1e-10);
        EXPECT_NEAR(row.intake.acceleration, 0, 1e-11);
    }
}

TEST(LiftKinematics, DegreesWithoutSamplesOnBothSidesGetNoValue) {
    std::vector<ListedSample> samples;
    for (double d : unevenDegrees(0, 720))
        if (d < 300 || d > 420) // a jump of the degrees
            samples.push_back(sampleAt(d, 0.1, 0.1));
    const LiftKinematics k = liftKinematics(samples);
    ASSERT_FALSE(k.empty());
    EXPECT_GE(k.rows.front().degree, samples[1].degree);
    EXPECT_LE(k.rows.back().degree, samples[samples.size() - 2].degree);
    for (const KinematicsRow& row : k.rows)
        EXPECT_FALSE(row.degree > 300 && row.degree < 420) << row.degree;
}

TEST(LiftKinematics, TooFewPointsGiveNothing) {
    const std::vector<ListedSample> samples{sampleAt(200, 0.1, 0.0), sampleAt(205, 0.2, 0.0),
                                            sampleAt(210, 0.3, 0.0), sampleAt(215, 0.2, 0.0),
                                            sampleAt(220, 0.1, 0.0)};
    for (std::size_t n = 0; n <= samples.size(); ++n) {
        const LiftKinematics k = liftKinematics(std::span(samples).first(n));
        EXPECT_TRUE(k.empty()) << n;
        EXPECT_FALSE(k.exhaust.openingVelocity) << n;
        EXPECT_FALSE(k.intake.negativeAcceleration) << n;
    }
}

// A lobe that never lifts (a broken sensor lead, a dead cylinder) has zero
// velocity and no peaks, while the other lobe keeps its own.
TEST(LiftKinematics, AFlatLobeHasNoPeaksAndTheOtherKeepsItsOwn) {
    std::vector<ListedSample> samples;
    for (double d : unevenDegrees(0, 720)) {
        const double x = (d - 470) / 100;
        const double intake = std::fabs(x) < 1 ? 0.3 * std::pow(1 - x * x, 3) : 0;
        // 0.001" listing steps on the flat lobe must not make peaks.
        samples.push_back(sampleAt(d, std::fmod(d, 50) < 25 ? 0.004 : 0.005, intake));
    }
    const LiftKinematics k = liftKinematics(samples);
    ASSERT_FALSE(k.empty());
    EXPECT_FALSE(k.exhaust.openingVelocity);
    EXPECT_FALSE(k.exhaust.closingVelocity);
    EXPECT_FALSE(k.exhaust.positiveAcceleration);
    EXPECT_FALSE(k.exhaust.negativeAcceleration);
    for (const KinematicsRow& row : k.rows)
        EXPECT_LT(std::fabs(row.exhaust.velocity), 1e-4);
    ASSERT_TRUE(k.intake.openingVelocity);
    ASSERT_TRUE(k.intake.closingVelocity);
    EXPECT_LT(k.intake.openingVelocity->degree, 470);
    EXPECT_GT(k.intake.closingVelocity->degree, 470);
    EXPECT_NEAR(k.intake.negativeAcceleration->degree, 470, 3);
}

// The model's own derivatives, from its lift on a fine grid.
struct ModelPeaks {
    double openingVelocity = 0, openingDegree = 0;
    double closingVelocity = 0, closingDegree = 0;
    double noseAcceleration = 0; // the most negative, on the flanks
};

ModelPeaks modelPeaks(const sim::LobeSpec& lobeModel, double peakDegree) {
    const sim::LobeShape shape(lobeModel);
    const auto lift = [&](double x) { return shape.camLift(x); };
    ModelPeaks p;
    const double h = 1e-3;
    for (double x = -shape.halfWidth(); x <= shape.halfWidth(); x += 0.01) {
        const double v = (lift(x + h) - lift(x - h)) / (2 * h);
        if (v > p.openingVelocity) {
            p.openingVelocity = v;
            p.openingDegree = peakDegree + x;
        }
        if (v < p.closingVelocity) {
            p.closingVelocity = v;
            p.closingDegree = peakDegree + x;
        }
        // The ramps' joints are steps and spikes of acceleration; the nose is smooth.
        if (std::fabs(x) < shape.flankLength() - h)
            p.noseAcceleration =
                std::min(p.noseAcceleration, (lift(x + h) - 2 * lift(x) + lift(x - h)) / (h * h));
    }
    return p;
}

// The model's lift without sampling or rounding, seen through the same window.
LobePeaks modelThroughWindow(const sim::LobeSpec& lobeModel, double peakDegree) {
    const sim::LobeShape shape(lobeModel);
    std::vector<ListedSample> samples;
    for (double d = 0; d <= 720; d += 0.25)
        samples.push_back(sampleAt(d, 0, shape.camLift(d - peakDegree)));
    return liftKinematics(samples).intake;
}

struct CamCase {
    const char* name;
    double duration, lift;
    double degreesPerSample;
    double ripple;
};

const CamCase kCams[] = {
    {"short", 180, 0.350, 4.5, 0.06},
    {"mild hydraulic", 194, 0.390, 4.5, 0.03},
    {"long", 270, 0.650, 4.5, 0.06},
    {"slow cranking", 230, 0.500, 2, 0.05},
};

void PrintTo(const CamCase& c, std::ostream* os) {
    *os << c.name;
}

class SynthesizedKinematics : public ::testing::TestWithParam<CamCase> {
  protected:
    void SetUp() override {
        const CamCase& c = GetParam();
        model.intake = {c.duration, c.lift, 108, 1.5, 0};
        model.exhaust = {c.duration + 8, c.lift + 0.02, 114, 1.5, 0};
        model.crankingRpm = c.degreesPerSample / (6 * 0.005);
        model.speedRipple = c.ripple;
        synth = sim::synthesize(model);
        const int row = f.addMeasurement(synth, "CP0000010.txt");
        kinematics =
            liftKinematics(ReadCamProfileFile(f.context, row, "CP0000010.txt", 0).listing.samples);
    }

    struct Lobe {
        const char* name;
        const sim::LobeSpec& lobeModel;
        const sim::LobeTruth& truth;
        const LobePeaks& peaks;
    };
    std::vector<Lobe> lobes() const {
        return {{"exhaust", model.exhaust, synth.truth.exhaust, kinematics.exhaust},
                {"intake", model.intake, synth.truth.intake, kinematics.intake}};
    }

    test::AnalysisFixture f;
    sim::CamModel model;
    sim::SynthResult synth;
    LiftKinematics kinematics;
};

TEST_P(SynthesizedKinematics, PeakVelocitiesWithinTwoPercentOfTheModel) {
    for (const Lobe& lobe : lobes()) {
        SCOPED_TRACE(lobe.name);
        const ModelPeaks exact = modelPeaks(lobe.lobeModel, lobe.truth.peakDegree);
        ASSERT_TRUE(lobe.peaks.openingVelocity && lobe.peaks.closingVelocity);
        EXPECT_NEAR(lobe.peaks.openingVelocity->value, exact.openingVelocity,
                    0.02 * exact.openingVelocity);
        EXPECT_NEAR(lobe.peaks.closingVelocity->value, exact.closingVelocity,
                    0.02 * -exact.closingVelocity);
        EXPECT_NEAR(lobe.peaks.openingVelocity->degree, exact.openingDegree, 3);
        EXPECT_NEAR(lobe.peaks.closingVelocity->degree, exact.closingDegree, 3);
    }
}

TEST_P(SynthesizedKinematics, NoseAccelerationWithinTwoPercentOfTheModel) {
    for (const Lobe& lobe : lobes()) {
        SCOPED_TRACE(lobe.name);
        const ModelPeaks exact = modelPeaks(lobe.lobeModel, lobe.truth.peakDegree);
        ASSERT_TRUE(lobe.peaks.negativeAcceleration);
        EXPECT_NEAR(lobe.peaks.negativeAcceleration->value, exact.noseAcceleration,
                    0.02 * -exact.noseAcceleration);
        // Over the nose, between the flanks' fastest points.
        EXPECT_GT(lobe.peaks.negativeAcceleration->degree, lobe.peaks.openingVelocity->degree);
        EXPECT_LT(lobe.peaks.negativeAcceleration->degree, lobe.peaks.closingVelocity->degree);
    }
}

// Where a flank meets its ramp the model's acceleration steps from 0 to its
// largest value, which no window recovers; the measurement must still match
// the model seen through the same window, so that sampling, ripple and
// rounding add nothing.
TEST_P(SynthesizedKinematics, FlankAccelerationWithinTwoPercentOfTheModelThroughTheWindow) {
    for (const Lobe& lobe : lobes()) {
        SCOPED_TRACE(lobe.name);
        const LobePeaks smooth = modelThroughWindow(lobe.lobeModel, lobe.truth.peakDegree);
        ASSERT_TRUE(lobe.peaks.positiveAcceleration && smooth.positiveAcceleration);
        EXPECT_NEAR(lobe.peaks.positiveAcceleration->value, smooth.positiveAcceleration->value,
                    0.02 * smooth.positiveAcceleration->value);
        // At the foot of a flank, outside its fastest point.
        const double degree = lobe.peaks.positiveAcceleration->degree;
        EXPECT_TRUE(degree < lobe.peaks.openingVelocity->degree ||
                    degree > lobe.peaks.closingVelocity->degree)
            << degree;
    }
}

INSTANTIATE_TEST_SUITE_P(Cams, SynthesizedKinematics, ::testing::ValuesIn(kCams),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
} // namespace lt
