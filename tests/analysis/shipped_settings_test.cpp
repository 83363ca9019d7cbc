// The compression-ratio settings shipped in AFConfig.qmi are enough for a
// first calculation: gauge sensor, 300 psi, no adapter volume, rod ratio 1.70.
#include <gtest/gtest.h>

#include "analysis/cam_profile_reader.h"
#include "analysis_fixture.h"
#include "core/lenient_parse.h"
#include "shell/config_file.h"
#include "shipped_data.h"

namespace lt {
namespace {

// The configuration is found among the shipped files by its path and parsed into fresh Settings.
// If it is missing, the test records a failure and carries on with default settings.
Settings shippedSettings() {
    for (const ShippedFile& file : shippedData().files)
        if (file.path == kConfigFileName) {
            Settings settings;
            readConfigText(std::string(file.bytes), settings);
            return settings;
        }
    ADD_FAILURE() << "no shipped configuration";
    return {};
}

// Indices 1, 2, 3, 9 and 12 hold sensor type, range, adapter volume, rod-ratio mode and rod ratio.
TEST(ShippedCompRatioSettings, SensibleValuesInTheirPlaces) {
    const Settings s = shippedSettings();
    EXPECT_EQ(s.CRSettings[1], "0") << "gauge sensor";
    EXPECT_EQ(s.CRSettings[2], "300");
    EXPECT_EQ(s.CRSettings[3], "0") << "adapter volume";
    EXPECT_EQ(s.CRSettings[9], "0") << "the typical rod ratio, not rod length and stroke";
    EXPECT_EQ(s.CRSettings[12], "1.70");
    // Rod length over stroke in cells 10 and 11 also has to come to about 1.70, so the value stays
    // sensible even if the mode is switched.
    EXPECT_NEAR(parseNumber(s.CRSettings[10]) / parseNumber(s.CRSettings[11]), 1.70, 0.005);
}

// FindCompRatio = 1 makes readAndApply work out the ratio, which has to come back within 0.3 of
// the synthesized 10.5.
TEST(ShippedCompRatioSettings, FirstCalculationWorks) {
    test::AnalysisFixture f;
    f.settings = shippedSettings();
    f.settings.FindCompRatio = 1;
    sim::CamModel model;
    model.intake = {230, 0.480, 108, 1.5, 0.0, 0.008, 6.0};
    model.exhaust = {220, 0.480, 114, 1.5, 0.0, 0.008, 6.0};
    sim::PressureSpec p;
    p.compressionRatio = 10.5;
    p.rodToStroke = 1.70;
    model.pressure = p;
    const int row = f.addMeasurement(sim::synthesize(model), "CP0000001.txt");
    f.readAndApply(row, "CP0000001.txt");
    EXPECT_NEAR(parseNumber(f.records.record(row).fields[field::CompRatio]), 10.5, 0.3);
}

} // namespace
} // namespace lt
