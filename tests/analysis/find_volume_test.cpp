// FindVolume's rules on its own: the angle D, the window sizes, the cycle
// length, the tolerance rules, the piston travel, and what a failed window
// leaves alone.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analysis/clearance_volume.h"
#include "analysis/comp_ratio_summary.h"
#include "analysis/comp_ratio_update.h"
#include "analysis/find_volume.h"
#include "analysis_fixture.h"
#include "core/lenient_parse.h"

namespace lt {
namespace {

// Calls are compRatioAngle(exhaust open, intake close). 87 is 13 below 720 - 620, and 7 is 13
// below 720 - 700; the first and third cases give 90.
TEST(CompRatioAngle, LateEventsGiveNinetyOtherwiseThirteenDegreesIn) {
    EXPECT_DOUBLE_EQ(compRatioAngle(130, 600), 90);
    EXPECT_DOUBLE_EQ(compRatioAngle(100, 620), 87);
    EXPECT_DOUBLE_EQ(compRatioAngle(116, 603), 90); // 117 > 103
    EXPECT_DOUBLE_EQ(compRatioAngle(103, 700), 7);
}

TEST(PistonTravel, SliderCrankWithTheSineSquared) {
    // Crank radius 1.75", rod 1.7 x 3.5": the exact slider-crank position.
    for (double deg : {10.0, 45.0, 60.0, 90.0, 135.0, 180.0}) {
        // Lengths are in inches: the crank radius is half a 3.5-inch stroke, and the rod is 1.7
        // strokes long.
        const double a = deg * std::numbers::pi / 180, r = 1.75, l = 1.7 * 3.5;
        const double exact =
            r * (1 - std::cos(a)) + l - std::sqrt(l * l - r * r * std::sin(a) * std::sin(a));
        EXPECT_NEAR(pistonTravel(deg, 1.7), exact, 1e-9) << deg;
    }
    // Taking the sine itself under the root is off by several percent at the
    // angles that early exhaust opening gives (it agrees only at 90 degrees).
    const double Lr = 3.4, a = 50 * std::numbers::pi / 180;
    // Lr is the same 1.7 rod-to-stroke ratio expressed in crank radii (3.4).
    const double sineForm = 1.75 * (1 + Lr - std::cos(a) - std::sqrt(Lr * Lr - std::sin(a)));
    EXPECT_GT(std::fabs(pistonTravel(50, 1.7) / sineForm - 1), 0.04);
}

TEST(ClearanceVolume, SolvesThePolytropicCompressionAndTakesOffTheAdapter) {
    // A 10:1 nominal cylinder compressed from 60 degrees, gauge readings.
    const double Vc = kSweptVolume / 9, Vs = pistonTravel(60, 1.6) * kPistonArea;
    const double Pa = 20.0, Ptdc = (Pa + 14.7) * std::pow((Vc + Vs) / Vc, 1.3) - 14.7;
    ClearanceVolumeQuery q{60, static_cast<float>(Pa), static_cast<float>(Ptdc), false, 1.6, 0};
    EXPECT_NEAR(*clearanceVolume(q), Vc, 0.002);
    // The adapter is given in cc and is taken off the solved volume in cubic inches.
    q.adapterCc = 1.639 * 10; // one cubic inch
    EXPECT_NEAR(*clearanceVolume(q), Vc - 1, 0.002);
    // 327.8 cc is more than the whole clearance, and the result is clamped to 0.
    q.adapterCc = 16.39 * 20; // more than the whole clearance: 0, not negative
    EXPECT_EQ(*clearanceVolume(q), 0.0f);
}

TEST(ClearanceVolume, NoVolumeWithinAThousandGivesNothing) {
    // A peak far below the pressure at the angle has no solution in range.
    const ClearanceVolumeQuery q{60, 200, -14.7f, false, 1.7, 0};
    EXPECT_FALSE(clearanceVolume(q).has_value());
}

// Each given volume is marked solved on its own cycle, and the compression and expansion lists may
// differ in length; summarizeCompRatio then writes the three text fields that the table checks.
FindVolumeResult withVolumes(std::vector<float> comp, std::vector<float> exp) {
    FindVolumeResult r;
    for (std::size_t c = 0; c < comp.size(); ++c) {
        r.cycles[c].VcComp = comp[c];
        r.cycles[c].compSolved = true;
    }
    for (std::size_t c = 0; c < exp.size(); ++c) {
        r.cycles[c].VcExp = exp[c];
        r.cycles[c].expSolved = true;
    }
    summarizeCompRatio(r);
    return r;
}

struct ToleranceCase {
    const char* rule;
    std::vector<float> comp, exp;
    const char* ratio;
    const char* tolerance;
    const char* leakage;
};

// Vd = 43.98226; CR = (Vd + Vmean) / Vmean; tolerance = CR x larger adjusted
// spread / 2, at least 0.3; leakage = (MeanC - MeanE) / Vmean.
const ToleranceCase kToleranceRules[] = {
    {"one value a side: 10 percent", {4.8868f}, {4.8868f}, "10.0", "0.5", "0.0"},
    {"one value a side, small ratio: raised to 0.3", {8.7965f}, {8.7965f}, "6.0", "0.3", "0.0"},
    {"two values: 1.5 x the spread", {4.8, 5.0}, {4.9, 4.9}, "10.0", "0.3", "0.0"},
    {"two values, wide: 1.5 x the spread", {4.5, 5.3}, {4.9, 4.9}, "10.0", "1.2", "0.0"},
    {"three values: the spread itself", {4.5, 5.3, 4.9}, {4.9, 4.9, 4.9}, "10.0", "0.8", "0.0"},
    {"four values: back to 10 percent",
     {4.5, 5.3, 4.9, 4.9},
     {4.9, 4.9, 4.9, 4.9},
     "10.0",
     "0.5",
     "0.0"},
    {"leakage from the compression side's excess", {5.0}, {4.5}, "10.3", "0.5", "10.5"},
    {"volumes of 0 and 15 do not count", {0, 15, 4.8868f}, {4.8868f, 15}, "10.0", "0.5", "0.0"},
    {"no expansion value: empty fields", {4.9}, {0}, "", "", ""},
};

// Leakage case: comp 5.0 and exp 4.5 give a mean of 4.75, so CR = (43.982 + 4.75) / 4.75 = 10.26,
// shown as 10.3, and leakage = 0.5 / 4.75 = 10.5 percent. Wide pair 4.5 and 5.3: 0.8 over 4.9 is
// 16.3 percent; x 1.5 gives 24.5 percent; x 10 / 2 gives 1.2.
TEST(CompRatioSummary, ToleranceRules) {
    for (const ToleranceCase& c : kToleranceRules) {
        SCOPED_TRACE(c.rule);
        const FindVolumeResult r = withVolumes(c.comp, c.exp);
        // fields holds the ratio, tolerance and leakage as text; all three stay empty when no
        // expansion volume counts.
        EXPECT_EQ(r.fields[0], c.ratio);
        EXPECT_EQ(r.fields[1], c.tolerance);
        EXPECT_EQ(r.fields[2], c.leakage);
    }
}

// A hand-made trace: one sample every `step` degrees from `first` to
// `last`, pressure from a callable.
template <typename Pressure>
FindVolumeInput traceInput(double first, double last, double step, Pressure pressure,
                           std::vector<float>& deg, std::vector<float>& psi) {
    // The 1e-9 slack keeps `last` in the trace when repeated addition of a fractional step falls
    // just short of it.
    for (double d = first; d <= last + 1e-9; d += step) {
        deg.push_back(static_cast<float>(d));
        psi.push_back(static_cast<float>(pressure(d)));
    }
    FindVolumeInput in;
    // N is the index of the last sample, not the count.
    in.N = static_cast<int>(deg.size()) - 1;
    in.DegNowArray = deg;
    in.PressureArray = psi;
    // 130 and 600 give compRatioAngle's 90-degree case.
    in.ExhOpenDeg = 130;
    in.IntCloseDeg = 600;
    in.rodToStroke = 1.7;
    return in;
}

// Gauge pressure of a sealed 10:1 cylinder compressing from 120 degrees
// before each firing TDC, every `cycle` degrees.
double sealedCylinder(double deg, double cycle) {
    // fmod keeps the sign of deg, so a negative remainder is lifted by one cycle and then folded
    // into -cycle/2 to cycle/2 around the nearest TDC.
    double a = std::fmod(deg, cycle);
    if (a < 0)
        a += cycle;
    if (a > cycle / 2)
        a -= cycle;
    // More than 120 degrees from TDC, the cylinder is at atmosphere: 0 psi gauge.
    if (std::fabs(a) > 120)
        return 0;
    const double Vc = kSweptVolume / 9;
    const double V = Vc + pistonTravel(std::fabs(a), 1.7) * kPistonArea;
    const double V0 = Vc + pistonTravel(120, 1.7) * kPistonArea;
    // Compression starts from 14.7 psi absolute at 120 degrees and follows exponent 1.3; the
    // result is returned as gauge.
    return 14.7 * std::pow(V0 / V, 1.3) - 14.7;
}

TEST(FindVolume, StepAndWindowSizes) {
    std::vector<float> deg, psi;
    const auto sealed = [](double d) { return sealedCylinder(d, 720); };
    // Samples every 5 degrees give a step of 5.
    EXPECT_NEAR(computeFindVolume(traceInput(-150, 900, 5, sealed, deg, psi)).step, 5, 1e-6);
    deg.clear(), psi.clear();
    // 1.5 degrees a sample is taken as 11.
    EXPECT_DOUBLE_EQ(computeFindVolume(traceInput(-150, 900, 1.5, sealed, deg, psi)).step, 11);
}

TEST(FindVolume, SealedTenToOneAtSeveralSpacings) {
    // The spacings include 10.5, which does not divide the 720-degree cycle evenly.
    for (double step : {1.5, 3.0, 5.0, 8.0, 10.5}) {
        SCOPED_TRACE(step);
        std::vector<float> deg, psi;
        const FindVolumeResult r = computeFindVolume(traceInput(
            -150, 900, step, [](double d) { return sealedCylinder(d, 720); }, deg, psi));
        ASSERT_EQ(r.FoundError, 0);
        ASSERT_TRUE(r.summary);
        EXPECT_EQ(r.cycleLength, 720);
        // The sealed trace has no leakage, so the result must be near 0; CR may be off by 0.3 from
        // sampling.
        EXPECT_NEAR(r.summary->CR, 10, 0.3);
        EXPECT_NEAR(r.summary->leakage, 0, 0.01);
    }
}

TEST(FindVolume, PeakEvery360DegreesIsAnalysedAsA360DegreeCycle) {
    std::vector<float> deg, psi;
    const FindVolumeResult r = computeFindVolume(traceInput(
        -150, 900, 5, [](double d) { return sealedCylinder(d, 360); }, deg, psi));
    // Cycle 1 solves, with a TDC pressure near the model's, when the peaks come every 360 degrees.
    EXPECT_EQ(r.cycleLength, 360);
    EXPECT_TRUE(r.cycles[1].compSolved);
    EXPECT_NEAR(r.cycles[1].Ptdc, sealedCylinder(0, 360), 2);
    EXPECT_NEAR(r.summary->CR, 10, 0.3);
}

TEST(FindVolume, AWindowWithTooFewSamplesSetsFoundError) {
    // Samples every 60 degrees never give the compression window its points
    // within 50 degrees.
    std::vector<float> deg, psi;
    const FindVolumeResult r = computeFindVolume(traceInput(
        -150, 900, 60, [](double d) { return sealedCylinder(d, 720); }, deg, psi));
    EXPECT_EQ(r.FoundError, 1);
}

TEST(FindVolume, FoundErrorLeavesFieldsGridAndReadoutAlone) {
    test::AnalysisFixture f;
    f.settings.FindCompRatio = 1;
    f.window.AdvancedMode = 1;
    CamRecord record;
    // These prior values must survive a failed result.
    record.fields[field::CompRatio] = "9.1";
    record.fields[field::CompRatioTolerance] = "0.3";
    record.fields[field::Leakage] = "1.0";
    f.records.addAtEnd(record);
    f.state.peakPressureReadout = "150.0 psi";
    CamProfileReading reading;
    // All-zero pressures every 60 degrees; N 29 is the last index of the 30 samples.
    for (int i = 0; i < 30; ++i) { // one sample every 60 degrees
        reading.DegNowArray.push_back(-150.0f + 60 * i);
        reading.PressureArray.push_back(0);
    }
    reading.LobetrackCycleData.N = 29;
    reading.ExhOpenDeg = 130;
    reading.IntCloseDeg = 600;
    const CompRatioFinding finding = findCompRatio(reading, f.settings, 1);
    ASSERT_TRUE(finding.result);
    EXPECT_EQ(finding.result->FoundError, 1);
    // With FoundError set, applyCompRatio leaves the record fields, the grid cell and the peak
    // readout as they were, and raises no dialog.
    applyCompRatio(f.context, finding);
    EXPECT_EQ(f.records.record(1).fields[field::CompRatio], "9.1");
    EXPECT_EQ(f.records.record(1).fields[field::Leakage], "1.0");
    EXPECT_EQ(f.grid.cell(1, 25), "");
    EXPECT_EQ(f.state.peakPressureReadout, "150.0 psi");
    EXPECT_TRUE(f.dialogs.messages.empty());
}

struct Applied {
    test::AnalysisFixture f;
    FindVolumeResult result;
};

void applySealedTrace(test::AnalysisFixture& f) {
    // The record that receives the result is added to the fixture's records and read back as
    // record 1.
    f.records.addAtEnd(CamRecord{});
    CamProfileReading reading;
    // The sealed 10:1 trace every 5 degrees from -150 to 900, which spans two 720-degree cycles.
    for (double d = -150; d <= 900; d += 5) {
        reading.DegNowArray.push_back(static_cast<float>(d));
        reading.PressureArray.push_back(static_cast<float>(sealedCylinder(d, 720)));
    }
    reading.LobetrackCycleData.N = static_cast<int>(reading.DegNowArray.size()) - 1;
    reading.ExhOpenDeg = 130;
    reading.IntCloseDeg = 600;
    applyCompRatio(f.context, findCompRatio(reading, f.settings, 1));
}

TEST(FindVolume, StoresFieldsCopiesThemToTheGridAndShowsThePeak) {
    test::AnalysisFixture f;
    f.settings.FindCompRatio = 1;
    applySealedTrace(f);
    const CamRecord& r = f.records.record(1);
    // With FindCompRatio set, grid cells 25 to 27 receive the same three strings as the record.
    EXPECT_EQ(r.fields[field::CompRatio], "10.0");
    EXPECT_EQ(r.fields[field::CompRatioTolerance], "0.3"); // two cycles that agree
    EXPECT_NEAR(parseNumber(r.fields[field::Leakage]), 0, 1.0);
    EXPECT_EQ(f.grid.cell(1, 25), "10.0");
    EXPECT_EQ(f.grid.cell(1, 26), "0.3");
    EXPECT_EQ(f.grid.cell(1, 27), r.fields[field::Leakage]);
    ASSERT_TRUE(f.state.peakPressureReadout.ends_with(" psi"));
    // The readout is the peak pressure with a " psi" suffix, near the model's TDC pressure.
    EXPECT_NEAR(parseNumber(f.state.peakPressureReadout), sealedCylinder(0, 720), 2);
    EXPECT_TRUE(f.dialogs.messages.empty()) << "no report outside Advanced Mode";
}

TEST(FindVolume, WithoutFindCompRatioTheGridIsNotTouched) {
    test::AnalysisFixture f;
    f.window.AdvancedMode = 1;
    f.window.CompRatiosStale = 1; // a recompute: no report for a good result
    // Record fields are written even without FindCompRatio; only the grid copy depends on it.
    applySealedTrace(f);
    EXPECT_EQ(f.records.record(1).fields[field::CompRatio], "10.0");
    EXPECT_EQ(f.grid.cell(1, 25), "");
    EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST(FindVolume, AdvancedModeReport) {
    test::AnalysisFixture f;
    f.window.AdvancedMode = 1;
    // In Advanced Mode with CompRatiosStale clear, a good result shows one report dialog.
    applySealedTrace(f);
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    const std::string& text = f.dialogs.messages[0].text;
    EXPECT_TRUE(text.starts_with("Prototype Calculations:\rComp. Ratio = 10.0\rLeakage = "))
        << text;
    // Both cycles give the same volumes: no spread lines.
    EXPECT_EQ(text.find("Spread on"), std::string::npos);
    // Report lines are separated by CR alone, and the cycle table header follows the summary after
    // a blank line.
    EXPECT_NE(text.find("%\r\rCycle  Description                               Cl.Vol   PkPrs      "
                        "Prs      CR  "
                        "     Er       PkEr \r\r 0          Compress Vol, PkPres, Pres.   "),
              std::string::npos)
        << text;
    // Cycle 2's expansion row prints values such as .0 and .000, without a leading digit.
    EXPECT_NE(text.find("\r 2          Expansion Vol, PkPres, Pres.   .0   .000   .000   .000   "
                        ".000   .000\r\r"),
              std::string::npos)
        << text;
}

} // namespace
} // namespace lt
