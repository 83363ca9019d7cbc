// The compression ratio and leakage recovered from synthesized cylinder
// pressure traces of known ratio, rod ratio, sensor and leak.
#include <gtest/gtest.h>

#include <ostream>

#include "analysis/cam_profile_reader.h"
#include "analysis/comp_ratio_update.h"
#include "analysis_fixture.h"
#include "core/lenient_parse.h"

namespace lt {
namespace {

struct PressureCase {
    double compressionRatio;
    double rodToStroke;
    bool absolute;
    double sensorRange;
    double degreesPerSample;
    double lash = 0;
    double leak = 0;
    double firstDegree = -160;
};

void PrintTo(const PressureCase& c, std::ostream* os) {
    *os << c.compressionRatio << ":1, rod ratio " << c.rodToStroke
        << (c.absolute ? ", absolute " : ", gauge ") << c.sensorRange << " psi, "
        << c.degreesPerSample << " degrees a sample";
}

sim::CamModel pressureModel(const PressureCase& c) {
    sim::CamModel model;
    // The valves seat within 13 degrees of the 0.010" point and the exhaust
    // leaves its seat after 90 degrees, as the calculation assumes: short
    // clearance ramps, or lash taken up on the flank.
    const double ramp = c.lash > 0 ? 16.0 : 6.0;
    model.intake = {230, 0.480, 108, 1.5, c.lash, 0.008, ramp};
    model.exhaust = {220, 0.480, 114, 1.5, c.lash, 0.008, ramp};
    model.crankingRpm = c.degreesPerSample / (6 * 0.005);
    model.firstDegree = c.firstDegree;
    model.lastDegree = 900;
    sim::PressureSpec p;
    p.compressionRatio = c.compressionRatio;
    p.rodToStroke = c.rodToStroke;
    p.absoluteSensor = c.absolute;
    p.sensorRange = c.sensorRange;
    p.leak = c.leak;
    model.pressure = p;
    return model;
}

struct Measured {
    double ratio, tolerance, leakage;
    FindVolumeResult result;
};

Measured measure(const PressureCase& c) {
    test::AnalysisFixture f;
    f.settings.FindCompRatio = 1;
    f.useCompRatioSettings(c.absolute, c.sensorRange, c.rodToStroke);
    const int row = f.addMeasurement(sim::synthesize(pressureModel(c)), "CP0000001.txt");
    const CamProfileReading reading = f.readAndApply(row, "CP0000001.txt");
    const CamRecord& record = f.records.record(row);
    EXPECT_FALSE(record.fields[field::CompRatio].empty());
    return {parseNumber(record.fields[field::CompRatio]),
            parseNumber(record.fields[field::CompRatioTolerance]),
            parseNumber(record.fields[field::Leakage]),
            computeFindVolume(findVolumeInput(reading, f.settings))};
}

class RatioWithoutLeak : public ::testing::TestWithParam<PressureCase> {};

TEST_P(RatioWithoutLeak, WithinThreeTenthsAndNoLeakage) {
    const PressureCase& c = GetParam();
    const Measured m = measure(c);
    EXPECT_NEAR(m.ratio, c.compressionRatio, 0.3);
    EXPECT_NEAR(m.leakage, 0, 1.0);
    EXPECT_GE(m.tolerance, 0.3);
}

// Ratios 8 to 14, rod ratios 1.5 to 1.8, gauge and absolute sensors, 3 to 8
// degrees a sample (the spacing picks the window sizes) and one trace sampled
// so finely that it is treated as 11 degrees a sample.
const PressureCase kWithoutLeak[] = {
    {8, 1.5, false, 300, 4.5},    {8, 1.8, true, 250, 4.5},       {8, 1.5, true, 300, 7},
    {9, 1.65, false, 300, 6},     {10, 1.7, false, 300, 4.5},     {10, 1.6, false, 300, 4.5, 0.020},
    {10.5, 1.55, true, 250, 5},   {11, 1.6, true, 300, 1.5},      {12, 1.5, false, 300, 8},
    {12.5, 1.75, true, 300, 3.5}, {13, 1.7, true, 300, 3, 0.020}, {14, 1.8, false, 300, 4.5},
    {14, 1.5, false, 300, 6},     {14, 1.5, true, 300, 4.5},      {14, 1.8, true, 300, 7},
};

INSTANTIATE_TEST_SUITE_P(Table, RatioWithoutLeak, ::testing::ValuesIn(kWithoutLeak));

TEST(RatioWithLeak, LeakageIsClearlyPositive) {
    const PressureCase leaking[] = {
        {9.5, 1.75, false, 300, 4.5, 0, 0.10},
        {12, 1.6, true, 300, 6, 0.020, 0.05},
    };
    for (const PressureCase& c : leaking) {
        const Measured m = measure(c);
        EXPECT_GT(m.leakage, 3.0) << "leak " << c.leak;
    }
}

TEST(RatioFirstTdcWindow, TraceStartingInsideItLeavesCycleZeroCompressionUncounted) {
    // The trace starts 50 degrees before TDC: after -D (-90) but before -W.
    PressureCase c{10, 1.7, false, 300, 4.5};
    c.firstDegree = -50;
    const Measured m = measure(c);
    EXPECT_FALSE(m.result.cycles[0].compSolved);
    EXPECT_TRUE(m.result.cycles[0].expSolved);
    EXPECT_NEAR(m.ratio, 10, 0.3);
    EXPECT_NEAR(m.leakage, 0, 1.0);
}

TEST(RatioWithoutPressure, ATraceWithoutPressureGivesEmptyFields) {
    test::AnalysisFixture f;
    f.settings.FindCompRatio = 1;
    sim::CamModel model;
    const int row = f.addMeasurement(sim::synthesize(model), "CP0000002.txt");
    f.records.record(row).fields[field::CompRatio] = "9.9";
    f.readAndApply(row, "CP0000002.txt");
    EXPECT_EQ(f.records.record(row).fields[field::CompRatio], "");
    EXPECT_EQ(f.records.record(row).fields[field::Leakage], "");
}

TEST(RatioOfTheBaseline, ReadingTheBaselineLeavesTheGraphedRecordAlone) {
    test::AnalysisFixture f;
    f.settings.FindCompRatio = 1;
    const PressureCase c{10, 1.7, false, 300, 4.5};
    f.useCompRatioSettings(c.absolute, c.sensorRange, c.rodToStroke);
    const int baselineRow = f.addMeasurement(sim::synthesize(pressureModel(c)), "CP0000001.txt");
    const int graphedRow = f.addMeasurement(sim::synthesize(sim::CamModel{}), "CP0000002.txt");
    // The baseline's calibration comes from its grid cells (columns 15 to 21).
    for (int k = 0; k < 7; ++k)
        f.settings.BaselineRecordFields[static_cast<std::size_t>(15 + k)] =
            f.records.record(baselineRow).fields[static_cast<std::size_t>(field::RotaryCalib + k)];
    f.grid.setCell(graphedRow, kCompRatioColumn, "8.8");
    f.records.record(graphedRow).fields[field::CompRatio] = "8.8";

    f.readAndApply(graphedRow, "CP0000001.txt", 1);
    EXPECT_EQ(f.records.record(graphedRow).fields[field::CompRatio], "8.8");
    EXPECT_EQ(f.grid.cell(graphedRow, kCompRatioColumn), "8.8");
    EXPECT_FALSE(f.state.peakPressureReadout.empty()) << "the baseline's pressure was read";

    // Read as its own record, the same profile does give its ratio.
    f.readAndApply(baselineRow, "CP0000001.txt");
    EXPECT_NEAR(parseNumber(f.records.record(baselineRow).fields[field::CompRatio]), 10, 0.3);
}

} // namespace
} // namespace lt
