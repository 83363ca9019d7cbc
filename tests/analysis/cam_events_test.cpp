// The event finder on raw "Cam Data" files: synthesized ones against the
// truth of their cam models, and the reading rules on small files.
#include <gtest/gtest.h>

#include <ostream>
#include <regex>

#include "analysis/cam_events.h"
#include "analysis/raw_cam_data.h"
#include "core/lenient_parse.h"
#include "core/text_lines.h"
#include "sim/cam_synth.h"

namespace lt {
namespace {

struct RawCase {
    const char* name;
    double intakeDuration, intakeCenterline, exhaustDuration, exhaustCenterline;
    double degreesPerSample;
    sim::RawCamDataOptions options;
};

// gtest prints a parameter through PrintTo, so a failing case shows its name.
void PrintTo(const RawCase& c, std::ostream* os) {
    *os << c.name;
}

sim::CamModel rawModel(const RawCase& c) {
    sim::CamModel m;
    // The event finder's own template: rocker ratio 1.6, lash 0.022/0.020,
    // 1.5" over 4096 counts.
    m.intake = {c.intakeDuration, 0.480, c.intakeCenterline, 1.6, 0.020};
    m.exhaust = {c.exhaustDuration, 0.500, c.exhaustCenterline, 1.6, 0.022};
    // Lift calibration of 1.5" over 4096 counts, the same for both channels.
    m.liftCal1 = m.liftCal2 = 1.5 / 4096;
    // At 1 rpm the crank turns 6 deg/s, so with a sample each 0.005 s this gives the wanted
    // degrees per sample: 4.5 deg needs 150 rpm.
    m.crankingRpm = c.degreesPerSample / (6 * 0.005);
    m.firstDegree = -100;
    return m;
}

sim::RawCamDataOptions options(bool oc, bool colon, bool upsideDown) {
    sim::RawCamDataOptions o;
    o.headerOC = oc;
    o.colonLines = colon;
    o.exhaustUpsideDown = upsideDown;
    // Samples run from -100 to 900 degrees, more than two full turns, so each lobe and TDC is
    // passed more than once.
    o.lastDegree = 900;
    return o;
}

const RawCase kRawCases[] = {
    {"comma lines", 224, 108, 232, 116, 4.5, options(false, false, false)},
    {"OC header, colon lines", 204, 106, 212, 112, 3, options(true, true, false)},
    {"exhaust sensor upside down", 244, 110, 252, 118, 6, options(false, false, true)},
    {"OC header, upside down, fine steps", 260, 112, 260, 114, 1.5, options(true, false, true)},
};

// The number after `label` in the report line that starts with `start`.
double valueIn(const std::string& report, const std::string& start, const std::string& label) {
    // Lines starting with `start` but lacking `label` are skipped and the search goes on to later
    // lines.
    for (const std::string& line : splitLines(report))
        if (line.starts_with(start)) {
            const std::size_t at = line.find(label);
            if (at != std::string::npos)
                return parseNumber(std::string_view(line).substr(at + label.size()));
        }
    ADD_FAILURE() << "no \"" << label << "\" in a line starting \"" << start << "\":\n" << report;
    // -999 lies far from any expected value, so the check that follows fails too.
    return -999;
}

class SynthesizedCamData : public ::testing::TestWithParam<RawCase> {};

TEST_P(SynthesizedCamData, EventsWithinOneDegreeOfTheTruth) {
    const RawCase& c = GetParam();
    const sim::CamModel model = rawModel(c);
    const sim::SynthResult synth = sim::synthesize(model);
    RawCamData data = readRawCamData(sim::rawCamDataText(model, c.options));
    bool wraps = false; // the 12-bit encoder passes 4095 at least once
    for (int i = 1; i <= data.Cnt; ++i)
        wraps = wraps || data.at(3, i) + 3000 < data.at(3, i - 1);
    EXPECT_TRUE(wraps);
    const std::string report = FindCamEvents(data);

    EXPECT_NEAR(valueIn(report, "Exh CntrLine: ", "Exh CntrLine: "), c.exhaustCenterline, 1);
    // The centerline line carries the value twice, the second in parentheses, and both must agree.
    EXPECT_NEAR(valueIn(report, "Exh CntrLine: ", "("), c.exhaustCenterline, 1);
    EXPECT_NEAR(valueIn(report, "Int CntrLine: ", "Int CntrLine: "), c.intakeCenterline, 1);
    EXPECT_NEAR(valueIn(report, "Int CntrLine: ", "("), c.intakeCenterline, 1);
    // "Rot Cal" sits on the intake lift line, so that line is searched for it.
    EXPECT_NEAR(valueIn(report, "Int Lift: ", "Rot Cal: "), model.rotCal, 0.0002);

    const sim::LobeTruth& ex = synth.truth.exhaust;
    const sim::LobeTruth& in = synth.truth.intake;
    // Lines starting "Exh Dur at" are only the duration lines, so the " lift = " on the centerline
    // line is not matched here.
    EXPECT_NEAR(valueIn(report, "Exh Dur at", " lift = "), ex.durationAt050, 1);
    EXPECT_NEAR(valueIn(report, "Exh Dur at", "Open BBDC "), ex.reportedOpen[0], 1);
    EXPECT_NEAR(valueIn(report, "Exh Dur at", "Close ATDC "), ex.reportedClose[0], 1);
    EXPECT_NEAR(valueIn(report, "Int Dur at", " lift = "), in.durationAt050, 1);
    EXPECT_NEAR(valueIn(report, "Int Dur at", "Open BTDC "), in.reportedOpen[0], 1);
    EXPECT_NEAR(valueIn(report, "Int Dur at", "Close ABDC "), in.reportedClose[0], 1);
    EXPECT_NEAR(valueIn(report, "Exh Lift: ", "Exh Lift: "), ex.maxValveLift, 0.002);
    EXPECT_NEAR(valueIn(report, "Int Lift: ", "Int Lift: "), in.maxValveLift, 0.002);
}

INSTANTIATE_TEST_SUITE_P(Files, SynthesizedCamData, ::testing::ValuesIn(kRawCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(CamEventsReport, LineLayoutAndFormats) {
    const RawCase c = kRawCases[0];
    RawCamData data = readRawCamData(sim::rawCamDataText(rawModel(c), c.options));
    const std::vector<std::string> lines = splitLines(FindCamEvents(data));
    ASSERT_EQ(lines.size(), 6u);
    // F "####00.00", G "##.000" (no leading zero, right after "Dur at"), H "0.000".
    const char* F = R"(\d{2,}\.\d\d)";
    const std::string layouts[] = {
        std::string("Exh CntrLine: ") + F + "  \\(" + F + "\\) BTDC   Dur at\\.\\d{3} lift = " + F,
        R"(Exh Lift: 0\.\d{3} inches)",
        std::string("Int CntrLine: ") + F + "  \\(" + F + "\\) ATDC   Dur at\\.\\d{3} lift = " + F,
        R"(Int Lift: 0\.\d{3} inches  Rot Cal: \.0879)",
        std::string("Exh Dur at\\.058 lift = ") + F + "  Open BBDC " + F + "  Close ATDC " + F,
        std::string("Int Dur at\\.060 lift = ") + F + "  Open BTDC " + F + "  Close ABDC " + F,
    };
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_TRUE(std::regex_match(lines[k], std::regex(layouts[k]))) << lines[k];
}

TEST(CamEventsEncoder, UnwrapsOnlyLinesTwoToTheOneBeforeLast) {
    RawCamData data = readRawCamData(
        "0,0,0,4080\r\n0,0,0,4090\r\n0,0,0,4094\r\n0,0,0,2\r\n0,0,0,6\r\n0,0,0,10\r\n");
    unwrapEncoder(data);
    std::vector<int> counts;
    for (int i = 0; i <= data.Cnt; ++i)
        counts.push_back(data.at(3, i));
    // Only the middle lines are unwrapped: 2 + 4096 = 4098 and 6 + 4096 = 4102, while the first
    // and last lines keep their raw counts.
    EXPECT_EQ(counts, (std::vector<int>{4080, 4090, 4094, 4098, 4102, 10}));
}

// Pressure peaks centred between two lines, 20 lines apart, over counts of 10 a line.
RawCamData plateauPeaks() {
    RawCamData data;
    // Pressure idles at 100; the 900 plateau sits on two lines, the third and fourth of each peak.
    const int shape[] = {600, 800, 900, 900, 800, 600};
    for (int i = 0; i < 45; ++i) {
        std::array<std::int32_t, 5> row{0, 0, 100, 10 * i, 0};
        for (int peak : {8, 28})
            if (i >= peak && i < peak + 6)
                row[2] = shape[i - peak];
        data.TempIn.push_back(row);
    }
    data.Cnt = 44;
    return data;
}

TEST(CamEventsTdc, PlateauOfTwoEqualValuesUsesSixLinesAndFindsItsMiddle) {
    const std::vector<std::int32_t> tdc = findTdcCounts(plateauPeaks());
    EXPECT_EQ(tdc, (std::vector<std::int32_t>{105, 305}));
}

TEST(CamEventsTdc, PeakFoundOneLineEarlyIsFittedAroundTheRealPeak) {
    // Line 9 already beats lines 7 and 11; the larger next line moves the
    // window to lines 8 to 12, centred on the peak at line 10.
    RawCamData data;
    const int shape[] = {500, 700, 880, 900, 880, 700, 500};
    for (int i = 0; i < 25; ++i) {
        std::array<std::int32_t, 5> row{0, 0, 100, 10 * i, 0};
        if (i >= 7 && i < 14)
            row[2] = shape[i - 7];
        data.TempIn.push_back(row);
    }
    data.Cnt = 24;
    EXPECT_EQ(findTdcCounts(data), (std::vector<std::int32_t>{100}));
}

TEST(CamDataFile, SeparatorAndHeaderRules) {
    // Spaces around a comma are dropped, and a column ends at its first blank, so "8 9" gives 8.
    const RawCamData comma = readRawCamData("1,2,3,4\r\n5, 6 ,7,8 9\r\n");
    EXPECT_EQ(comma.Cnt, 1);
    EXPECT_EQ(comma.at(3, 0), 4);
    EXPECT_EQ(comma.at(1, 1), 6);
    EXPECT_EQ(comma.at(3, 1), 8) << "column 3 ends at the first blank";

    // The number before the colon is not a column; a fifth value stays outside columns 0 to 3.
    const RawCamData colon = readRawCamData("0: 11 12 13 14\r\n1: 21 22 23 24 99\r\n");
    EXPECT_EQ(colon.at(0, 0), 11);
    EXPECT_EQ(colon.at(3, 1), 24);

    // After "OC" the next two lines are headers; the sample line itself is separated by spaces.
    const RawCamData oc = readRawCamData("OC\r\n7,7,7,7\r\nN: EXH INT PRES ENC\r\n1 2 3 4\r\n");
    EXPECT_EQ(oc.Cnt, 0) << "the header lines never enter the table";
    EXPECT_EQ(oc.at(0, 0), 1);
    EXPECT_EQ(oc.at(3, 0), 4);

    const RawCamData blankLine = readRawCamData("1,2,3,4\r\n\r\n5,6,7,8\r\n");
    // Cnt is the last index, so three lines give 2, and the blank line is a row of zeros.
    EXPECT_EQ(blankLine.Cnt, 2) << "every line counts, with or without values";
    EXPECT_EQ(blankLine.at(0, 1), 0);
}

TEST(CamEventsChannels, ChannelIdlingHighIsInverted) {
    const RawCase c = kRawCases[0];
    sim::RawCamDataOptions upright = c.options, inverted = c.options;
    inverted.exhaustUpsideDown = true;
    RawCamData a = readRawCamData(sim::rawCamDataText(rawModel(c), upright));
    RawCamData b = readRawCamData(sim::rawCamDataText(rawModel(c), inverted));
    // The inverted channel idles above 3000, yet the report matches the upright one exactly.
    EXPECT_GT(b.at(0, 10), 3000);
    EXPECT_EQ(FindCamEvents(a), FindCamEvents(b));
}

TEST(CamEvents, TooShortAFileGivesNoReport) {
    // One line alone gives an empty report, not a partial one.
    RawCamData data = readRawCamData("1,2,3,4\r\n");
    EXPECT_EQ(FindCamEvents(data), "");
}

} // namespace
} // namespace lt
