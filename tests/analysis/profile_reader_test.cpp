// The profile reader's rules on small hand-made profiles.
#include <gtest/gtest.h>

#include "analysis/cam_profile_reader.h"
#include "analysis/cam_smoothing.h"
#include "analysis_fixture.h"
#include "core/text_lines.h"

namespace lt {
namespace {

// One sample line of a profile file: the first two numbers after the index, then the pressure
// reading and the encoder count, in the order profileText writes them.
struct Sample {
    int a, b, pressure, count;
};

// A profile file: a TDC line and "index: a b pressure count 5" lines.
std::string profileText(const std::vector<Sample>& samples, int tdc = 0, bool fifthField = true) {
    // A title line and a blank line come before the TDC line, so the reader has to pass over text
    // that is neither a header value nor a sample.
    LineWriter w;
    w.line("LOGVANE MICRO CAM PROFILE");
    w.line("");
    // The TDC line gives the count that degrees are measured from; a profile without it lists
    // every degree as 0.00.
    w.line("TDC[COUNT]: " + std::to_string(tdc));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Sample& s = samples[i];
        // The trailing " 5" matters: a negative encoder count is read as unsigned only when more
        // text follows it, so tests that need a negative count pass fifthField false.
        w.line(std::to_string(i) + ": " + std::to_string(s.a) + " " + std::to_string(s.b) + " " +
               std::to_string(s.pressure) + " " + std::to_string(s.count) +
               (fifthField ? " 5" : ""));
    }
    return w.text();
}

// Degrees equal counts and each lift count is 0.001", so listed numbers can be checked by hand
// from the sample values.
ProfileCalibration unitCalibration() {
    // One degree a count; 0.001" of valve lift a count; rocker ratio 1, no lash.
    return {1, 1, 0, 1, 0, 0.001, 0.001};
}

// N is the index of the last sample, not a count, so the loop runs to N inclusive and gathers
// column 3, the encoder counts.
std::vector<double> encoderCells(const ProfileSampleTable& t) {
    std::vector<double> cells;
    for (int i = 0; i <= t.N; ++i)
        cells.push_back(t.cell(3, i));
    return cells;
}

// Only the encoder column is filled; every other cell keeps its default, which is all the glitch
// repair reads.
ProfileSampleTable tableOfCounts(const std::vector<double>& counts) {
    ProfileSampleTable t;
    t.cells.resize(counts.size());
    for (std::size_t i = 0; i < counts.size(); ++i)
        t.cells[i][3] = counts[i];
    t.N = static_cast<int>(counts.size()) - 1;
    return t;
}

// With the fifth field, -30000 becomes -30000 + 65536 = 35536; without it the count stays signed.
TEST(ProfileFile, NegativeEncoderCountIsUnsignedOnlyWhenMoreTextFollows) {
    const ProfileFileContent withFifth = readProfileText("0: 100 200 410 -30000 5\r\n");
    const ProfileFileContent withoutFifth = readProfileText("0: 100 200 410 -30000\r\n");
    EXPECT_EQ(withFifth.LobetrackCycleData.cell(3, 0), 35536);
    EXPECT_EQ(withoutFifth.LobetrackCycleData.cell(3, 0), -30000);
}

// The exact sum -1.23456789012345678 + 65536 is 65534.76543210987..., but the stored count is that
// value rounded to fifteen significant digits, 65534.7654321099, so the two must differ.
TEST(ProfileFile, AnUnsignedEncoderCountIsWhatItsFifteenDigitTextReadsAs) {
    const ProfileFileContent c = readProfileText("0: 1 1 1 -1.23456789012345678 5\r\n");
    const double count = c.LobetrackCycleData.cell(3, 0);
    EXPECT_EQ(count, 65534.7654321099);
    EXPECT_NE(count, -1.23456789012345678 + 65536);
}

// "TIME: 10:00:00" has one value, read as 10, which overwrites only sample 0's encoder count of 7;
// the blank line is skipped, the TDC[1] line still gives 42, and N stays 0 because no later sample
// line is read.
TEST(ProfileFile, HeaderLineWithOneValueSetsOnlyTheEncoderCellOfSampleZero) {
    const ProfileFileContent c =
        readProfileText("0: 150 160 500 7 5\r\nTIME: 10:00:00\r\n\r\nTDC[1]: 42\r\n");
    const ProfileSampleTable& t = c.LobetrackCycleData;
    EXPECT_EQ(t.cell(0, 0), 150);
    EXPECT_EQ(t.cell(1, 0), 160);
    EXPECT_EQ(t.cell(3, 0), 10); // "10:00:00"
    EXPECT_EQ(t.N, 0);
    EXPECT_DOUBLE_EQ(c.tdcCount, 42);
    EXPECT_EQ(c.minA, 150);
    EXPECT_EQ(c.minB, 160);
}

// The header's 90 and 80 go into sample 0 before the "0:" line overwrites it with 150 and 160, yet
// the minimums keep 90 and 80, so they are tracked while reading and not taken from the final
// table.
TEST(ProfileFile, MinimumsIncludeHeaderLinesCountingAsSampleZero) {
    const ProfileFileContent c =
        readProfileText("HEADER: 90 80 x y\r\n0: 150 160 500 7 5\r\n1: 140 170 500 8 5\r\n");
    EXPECT_EQ(c.minA, 90);
    EXPECT_EQ(c.minB, 80);
    EXPECT_EQ(c.LobetrackCycleData.N, 1);
}

// Index 5001 is dropped, and N ends at 3, the last accepted line, even though sample 7 was stored
// before it.
TEST(ProfileFile, LinesBeyondIndex5000AreIgnoredAndNIsTheLastLineRead) {
    const ProfileFileContent c =
        readProfileText("0: 1 1 1 0 5\r\n7: 1 1 1 70 5\r\n5001: 1 1 1 9 5\r\n3: 1 1 1 30 5\r\n");
    EXPECT_EQ(c.LobetrackCycleData.N, 3);
    EXPECT_EQ(c.LobetrackCycleData.cell(3, 7), 70);
}

// Encoder counts before and after SmoothCamGraphs, with a name for the trace.
struct RepairCase {
    const char* name;
    std::vector<double> before, after;
};

// In the first case the steps are 10, 10, 16, 4, 10, 10; the 16 and 4 pair is replaced by two
// steps of 10, so 36 becomes 30, the midpoint of 20 and 40. The other cases keep the same shape
// but break one condition: a 16-bit wrap, counts above 32767, a long step with no short one after
// it, or no positive step at all.
const RepairCase kRepairs[] = {
    {"long then short step is re-laid evenly",
     {0, 10, 20, 36, 40, 50, 60},
     {0, 10, 20, 30, 40, 50, 60}},
    {"short then long step too", {0, 10, 20, 24, 40, 50, 60}, {0, 10, 20, 30, 40, 50, 60}},
    {"a counter wrap is never a glitch",
     {32740, 32750, 32760, -32766, -32746, -32736, -32726},
     {32740, 32750, 32760, -32766, -32746, -32736, -32726}},
    {"counts beyond 16 bits stay unrepaired",
     {40000, 40010, 40020, 40036, 40040, 40050, 40060},
     {40000, 40010, 40020, 40036, 40040, 40050, 40060}},
    {"a long step without its short partner stays",
     {0, 10, 20, 36, 46, 56, 66},
     {0, 10, 20, 36, 46, 56, 66}},
    {"no positive step repairs nothing", {5, 5, 5, 5, 5}, {5, 5, 5, 5, 5}},
};

// Each table is repaired up to its last index, and only the encoder column is compared with the
// expected counts.
TEST(SmoothCamGraphs, RepairsGlitchesAndNothingElse) {
    for (const RepairCase& c : kRepairs) {
        SCOPED_TRACE(c.name);
        ProfileSampleTable t = tableOfCounts(c.before);
        SmoothCamGraphs(t, t.N);
        EXPECT_EQ(encoderCells(t), c.after);
    }
}

// Two lobes: one peaking at sample 3, the other at sample 6; degrees = count.
std::vector<Sample> twoLobes(bool intakeFirst) {
    // Exhaust readings are 100 plus lobe1 and intake readings are 200 plus lobe2, so with unit
    // calibration the peaks list as 0.120" at sample 3 and 0.140" at sample 6. Counts step by 100,
    // so the samples cover 0 to 900 degrees.
    std::vector<Sample> s;
    const int lobe1[] = {0, 0, 50, 120, 50, 0, 0, 0, 0, 0};
    const int lobe2[] = {0, 0, 0, 0, 0, 60, 140, 60, 0, 0};
    for (int i = 0; i < 10; ++i) {
        const int exhaust = 100 + lobe1[i], intake = 200 + lobe2[i];
        s.push_back({intakeFirst ? intake : exhaust, intakeFirst ? exhaust : intake, 410, 100 * i});
    }
    // Sample 0's readings of 300 and 310 sit above both lobes, so the test can see whether that
    // sample's channels were exchanged.
    s[0] = {300, 310, 410, 0}; // sample 0 is never exchanged
    return s;
}

// Both channel orders have to give identical listings: the lobe that peaks at sample 3 always
// lands in the first lift column. Only samples up to 700 degrees are listed, because 800 and 900
// lie beyond the cycle.
TEST(ChannelCheck, LobeThatPeaksFirstBecomesTheExhaustColumn) {
    for (bool intakeFirst : {false, true}) {
        const CamProfileReading r =
            readCamProfile(profileText(twoLobes(intakeFirst)), unitCalibration(), {}, 0);
        const std::vector<std::string> lines = splitLines(r.listing.TotalInstr);
        ASSERT_EQ(lines.size(), 8u) << "samples 0 to 700 degrees";
        EXPECT_EQ(r.LobetrackCycleData.cell(0, 0), 300);
        // Sample 3 (300 degrees): the first lobe's peak in column one.
        EXPECT_EQ(lines[3], "300.00    0.120     0.000") << intakeFirst;
        EXPECT_EQ(lines[6], "600.00    0.000     0.140") << intakeFirst;
    }
}

// The ratio-only reading skips the listing text but must reach the same degree and pressure arrays
// and the same events, and the events must actually be found.
TEST(Listing, ReadingForTheRatioAloneFindsTheSameArraysAndEvents) {
    const std::string text = profileText(twoLobes(true));
    const CamProfileReading full = readCamProfile(text, unitCalibration(), {}, 2);
    const CamProfileReading ratioOnly =
        readCamProfile(text, unitCalibration(), {}, 2, ProfileOutput::CompRatioOnly);
    EXPECT_EQ(ratioOnly.listing.TotalInstr, "");
    EXPECT_EQ(ratioOnly.DegNowArray, full.DegNowArray);
    EXPECT_EQ(ratioOnly.PressureArray, full.PressureArray);
    EXPECT_EQ(ratioOnly.ExhOpenDeg, full.ExhOpenDeg);
    EXPECT_EQ(ratioOnly.IntCloseDeg, full.IntCloseDeg);
    EXPECT_NE(full.ExhOpenDeg, kEventNotFound);
}

// Sample 1 is 123 counts x 1.0037 = 123.4551, listed as "123.46". Its exhaust lift is 135 - 10 =
// 125 counts (0.125") and its intake lift is 20 - 10 = 10 counts (0.010"), each measured from its
// channel's minimum.
TEST(Listing, LayoutPadsDegreeToTenAndExhaustToTwentyCharacters) {
    std::vector<Sample> s{{10, 10, 410, 0}, {135, 20, 410, 123}};
    ProfileCalibration c = unitCalibration();
    c.RotCal = 1.0037;
    const CamProfileReading r = readCamProfile(profileText(s), c, {}, 0);
    EXPECT_EQ(splitLines(r.listing.TotalInstr).at(1), "123.46    0.125     0.010");
    EXPECT_TRUE(r.listing.TotalInstr.ends_with("\r\n"));
}

// Counts -5, 0, 720 and 721 give four stored degrees, but only 0 and 720 are listed, so the listed
// cycle runs from 0 to 720 inclusive. With a 300 psi range, a reading of 410 is 0 psi and 410 +
// 3277 = 3687 is full scale.
TEST(Listing, SamplesOutsideTheCycleAreStoredButNotListed) {
    std::vector<Sample> s{
        {10, 10, 410, -5}, {10, 10, 737, 0}, {10, 10, 410, 720}, {10, 10, 3687, 721}};
    const CamProfileReading r =
        readCamProfile(profileText(s, 0, false), unitCalibration(), {300, 0}, 0);
    EXPECT_EQ(splitLines(r.listing.TotalInstr).size(), 2u);
    ASSERT_EQ(r.DegNowArray.size(), 4u);
    EXPECT_FLOAT_EQ(r.DegNowArray[0], -5);
    EXPECT_FLOAT_EQ(r.DegNowArray[3], 721);
    EXPECT_NEAR(r.PressureArray[1], 29.935, 0.001); // (737 - 410) x 300 / 3277
    EXPECT_NEAR(r.PressureArray[3], 300, 0.001);
}

// With an intake rocker ratio of 0, the intake text repeats the previous line's, and the first
// line has nothing before it, so its intake column stays empty after the padding. Sample 2's
// exhaust lift is 70 - 10 = 60 counts, 0.060".
TEST(Listing, ZeroRockerRatioRepeatsThePreviousLiftText) {
    std::vector<Sample> s{{10, 10, 410, 0}, {60, 30, 410, 1}, {70, 40, 410, 2}};
    ProfileCalibration c = unitCalibration();
    c.IntRAR = 0;
    const CamProfileReading r = readCamProfile(profileText(s), c, {}, 0);
    const std::vector<std::string> lines = splitLines(r.listing.TotalInstr);
    EXPECT_EQ(lines[0], "0.00      0.000     ");
    EXPECT_EQ(lines[2], "2.00      0.060     ");
}

// Both samples list as 0.00 with nothing but blanks up to the twentieth character.
TEST(Listing, WithoutATdcLineEveryDegreeIsZero) {
    const CamProfileReading r =
        readCamProfile("0: 10 10 410 500 5\r\n1: 10 10 410 600 5\r\n", unitCalibration(), {}, 0);
    EXPECT_EQ(r.listing.TotalInstr, "0.00                \r\n0.00                \r\n");
}

// Degrees are ten a sample, so 20 is sample 2 and 80 is sample 8. The exhaust lobe peaks first, so
// the channels stay in place.
TEST(Events, ExhaustOpeningAndIntakeClosingPoints) {
    // Exhaust (lash 0.010, ratio 1) opens past 0.030 cam lift; the intake is
    // open past 0.090 and closed again below 0.020.
    std::vector<Sample> s;
    const int exhaust[] = {0, 10, 21, 40, 10, 0, 0, 0, 0, 0};
    const int intake[] = {0, 0, 0, 0, 50, 85, 60, 11, 9, 5};
    for (int i = 0; i < 10; ++i)
        s.push_back({100 + exhaust[i], 100 + intake[i], 410, 10 * i});
    ProfileCalibration c = unitCalibration();
    c.ExhLash = 0.010;
    c.IntLash = 0.010;
    const CamProfileReading r = readCamProfile(profileText(s), c, {}, 0);
    EXPECT_FLOAT_EQ(r.ExhOpenDeg, 20);
    EXPECT_FLOAT_EQ(r.IntCloseDeg, 80);

    // The intake now peaks at 75 counts, 0.075", and the closing point reads as -999.
    s[5].b = 175; // now the intake never rises 0.080 above its closed lift
    EXPECT_FLOAT_EQ(readCamProfile(profileText(s), c, {}, 0).IntCloseDeg, -999);
}

// Every reading of 3687 is 300 psi at full scale; the jump from 20 to 150 degrees is 130, so
// sample 2, the line after it, gets no pressure text.
TEST(ExtraTrace, PressureSkipsTheOneLineAfterAJumpOfHundredDegrees) {
    std::vector<Sample> s{{0, 0, 3687, 10},
                          {0, 0, 3687, 20},
                          {0, 0, 3687, 150},
                          {0, 0, 3687, 160},
                          {0, 0, 3687, 170}};
    const CamProfileReading r = readCamProfile(profileText(s), unitCalibration(), {300, 0}, 2);
    EXPECT_EQ(r.listing.ExtraTraceData[0], ".300");
    EXPECT_EQ(r.listing.ExtraTraceData[1], ".300");
    EXPECT_EQ(r.listing.ExtraTraceData[2], "");
    EXPECT_EQ(r.listing.ExtraTraceData[3], ".300");
    EXPECT_EQ(r.listing.ExtraTraceData[4], ".300");
}

// At RotCal 0.9 the listed degrees are 0.9, 4.5 and 9. Their steps of 3.6 and 4.5 degrees in 5 ms
// give 3.6 / (6 x 0.005) = 120 RPM and 4.5 / 0.03 = 150 RPM.
TEST(ExtraTrace, RpmFromTheFiveMillisecondInterval) {
    // 4.5 degrees a sample is 150 RPM; the first listed sample gets the second's value.
    std::vector<Sample> s{{0, 0, 410, -2}, {0, 0, 410, 1}, {0, 0, 410, 5}, {0, 0, 410, 10}};
    ProfileCalibration c = unitCalibration();
    c.RotCal = 0.9;
    const CamProfileReading r = readCamProfile(profileText(s), c, {}, 1);
    EXPECT_EQ(r.listing.ExtraTraceData[0], ".1200");
    EXPECT_EQ(r.listing.ExtraTraceData[1], ".1200");
    EXPECT_EQ(r.listing.ExtraTraceData[2], ".1500");
}

// Here the first listed sample is at degree 0, so the first two get no RPM text, and the third's
// 5-degree step gives 5 / 0.03 = 166.67, listed as ".1667".
TEST(ExtraTrace, FirstListedSampleAtZeroLeavesTheFirstTwoWithoutRpm) {
    std::vector<Sample> s{{0, 0, 410, 0}, {0, 0, 410, 5}, {0, 0, 410, 10}};
    const CamProfileReading r = readCamProfile(profileText(s), unitCalibration(), {}, 0);
    EXPECT_EQ(r.listing.ExtraTraceData[0], "");
    EXPECT_EQ(r.listing.ExtraTraceData[1], "");
    EXPECT_EQ(r.listing.ExtraTraceData[2], ".1667");
}

// Settings given to pressureSensorFor, the range and AbsPres it should return, and the menu range
// setting that should remain afterwards.
struct SensorCase {
    std::int16_t AdvancedMode, FindCompRatio;
    const char* PressureSensorRange;
    const char* crType;
    const char* crRange;
    double range;
    std::int16_t AbsPres;
    const char* rangeAfter;
};

// From the menu setting, "40" and "400" both give 300 and rewrite the setting to "300". With
// FindCompRatio or AdvancedMode set, range and type come from CRSettings[2] and [1] and the menu
// setting is left alone, except that a CR range of "20" falls back to 300 and also rewrites the
// menu setting.
TEST(PressureSensor, RangeAndTypeFromTheMenuSettingOrTheCompRatioSettings) {
    const SensorCase cases[] = {
        {0, 0, "250", "0", "300", 250, 1, "250"}, {0, 0, "150", "1", "300", 150, 0, "150"},
        {0, 0, "40", "0", "300", 300, 0, "300"},  {0, 0, "400", "0", "300", 300, 0, "300"},
        {0, 1, "150", "1", "200", 200, 1, "150"}, {1, 0, "150", "0", "250", 250, 0, "150"},
        {0, 1, "150", "0", "20", 300, 0, "300"},
    };
    for (const SensorCase& c : cases) {
        Settings settings;
        settings.FindCompRatio = c.FindCompRatio;
        settings.PressureSensorRange = c.PressureSensorRange;
        settings.CRSettings[1] = c.crType;
        settings.CRSettings[2] = c.crRange;
        const PressureSensor sensor = pressureSensorFor(settings, c.AdvancedMode);
        SCOPED_TRACE(std::string(c.PressureSensorRange) + " / " + c.crRange);
        EXPECT_DOUBLE_EQ(sensor.range, c.range);
        EXPECT_EQ(sensor.AbsPres, c.AbsPres);
        EXPECT_EQ(settings.PressureSensorRange, c.rangeAfter);
    }
}

} // namespace
} // namespace lt
