// The extra trace (RPM or cylinder pressure) from the profile reader to the
// drawn lines: what is drawn is what the profile holds.
#include <gtest/gtest.h>

#include <filesystem>

#include "analysis/cam_profile_reader.h"
#include "analysis/data_listing.h"
#include "core/lenient_parse.h"
#include "core/text_lines.h"
#include "graph/cam_listing.h"
#include "graph/graph_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace lt::test {
namespace {

const std::filesystem::path kDataHome = LOBETRACKER_DATA_HOME;

struct ExtraTraceFixture : GraphFixture {
    ExtraTraceFixture() {
        window.CamMode = 1;
        settings.StripChartTime = 720;
        settings.GraphExtraData = 2;
    }

    void graph(CamProfileReading reading) {
        profile.ExtraTraceData = std::move(reading.listing.ExtraTraceData);
        DataListingContext context{engine, settings, window, profile, dialogs, recordName, {}};
        FillProfileList(context, reading.listing);
    }
    std::vector<DrawnLine> linesOf(Rgb colour) const {
        std::vector<DrawnLine> out;
        for (const RecordingCanvas& canvas : canvases)
            for (const DrawnLine& l : canvas.curveLines())
                if (l.colour == colour)
                    out.push_back(l);
        return out;
    }

    ProfileGraphState profile;
    ScriptedDialogs dialogs;
    std::string recordName = "1 GM 602 crate cam";
};

// A profile of samples every 4 degrees from -8 to 740, one lift count a
// degree for neither lobe, the given pressure count throughout.
std::string flatProfile(int pressureCount) {
    LineWriter w;
    w.line("TDC[COUNT]: 0");
    for (int i = 0, degree = -8; degree <= 740; ++i, degree += 4)
        w.line(std::to_string(i) + ": 100 100 " + std::to_string(pressureCount) + " " +
               std::to_string(degree) + " 5");
    return w.text();
}

ProfileCalibration degreeACount() {
    return {1, 1, 0, 1, 0, 0.001, 0.001};
}

TEST(ExtraTraceGraph, TheCrateBaselineWithoutPressureDrawsNoPressureTrace) {
    // The shipped 602 profile was measured without a pressure sensor: every
    // sample's pressure count is 0.
    std::array<std::string, 50> fields;
    const auto lines = splitLines(readAll(kDataHome / "Cam-Crate-Baseline" / "602-Base-Data.qmi"));
    for (std::size_t k = 0; k < fields.size() && k < lines.size(); ++k)
        fields[k] = lines[k];
    const CamProfileReading reading =
        readCamProfile(readAll(kDataHome / "Cam-Crate-Baseline" / "CP0000003.txt"),
                       baselineCalibration(fields), PressureSensor{300, 0}, 2);
    EXPECT_TRUE(reading.listing.ExtraTraceData.empty());

    ExtraTraceFixture f;
    f.engine.state.BaselinePass = 1;
    f.engine.state.traceColours = {colour::Black, colour::Black, colour::Black};
    f.graph(reading);
    EXPECT_EQ(f.window.NumTraces, 2);
    const std::size_t points = f.engine.listing.size();
    ASSERT_GT(points, 100u);
    // The two lift curves only: no third black line along the bottom.
    EXPECT_EQ(f.linesOf(colour::Black).size(), 2 * (points - 1));
}

TEST(ExtraTraceGraph, RpmStillDrawsForAProfileWithoutPressure) {
    const CamProfileReading reading = readCamProfile(flatProfile(0), degreeACount(), {300, 0}, 1);
    ASSERT_FALSE(reading.listing.ExtraTraceData.empty());
    ExtraTraceFixture f;
    f.settings.GraphExtraData = 1;
    f.graph(reading);
    EXPECT_EQ(f.window.NumTraces, 3);
    EXPECT_EQ(f.linesOf(colour::LightGreen).size(), f.engine.listing.size() - 1);
}

TEST(ExtraTraceGraph, PressureRunsToTheLastPointWithoutFallingToZero) {
    // 3687 counts on a 300 psi gauge sensor are 300 psi: ".300" at every sample.
    const CamProfileReading reading =
        readCamProfile(flatProfile(3687), degreeACount(), {300, 0}, 2);
    ExtraTraceFixture f;
    f.graph(reading);
    const auto pressure = f.linesOf(colour::LightGreen);
    ASSERT_EQ(pressure.size(), f.engine.listing.size() - 1);
    const float level = f.engine.normalised(0.3);
    for (const DrawnLine& l : pressure) {
        EXPECT_FLOAT_EQ(static_cast<float>(l.y1), level) << "at " << l.x1;
        EXPECT_FLOAT_EQ(static_cast<float>(l.y2), level) << "at " << l.x2;
    }
    EXPECT_EQ(pressure.back().x2, 719); // the 720-degree sample, drawn at the limit
}

TEST(ExtraTraceGraph, ALineWithoutAValueKeepsTheTraceWhereItWas) {
    // Entry 3 is what a jump of the degrees leaves: no value.
    ExtraTraceFixture f;
    f.settings.GraphExtraData = 1;
    CamProfileReading reading;
    for (int degree = 0; degree <= 50; degree += 10)
        reading.listing.add(camLine(degree, 0.1, 0.2), readListedLine(camLine(degree, 0.1, 0.2)));
    reading.listing.ExtraTraceData = {".100", ".100", ".100", "", ".200", ".200", ".200"};
    f.graph(reading);
    const auto rpm = f.linesOf(colour::LightGreen);
    ASSERT_EQ(rpm.size(), 5u);
    // Line 2 reads the empty entry 3 and stays at .100; line 3 reads .200.
    EXPECT_FLOAT_EQ(static_cast<float>(rpm[1].y2), f.engine.normalised(0.1));
    EXPECT_FLOAT_EQ(static_cast<float>(rpm[2].y2), f.engine.normalised(0.2));
}

} // namespace
} // namespace lt::test
