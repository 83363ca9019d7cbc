// Cutting record replies into fields: markers, missing markers, metric
// loggers and the already-saved test.
#include <gtest/gtest.h>

#include "link/record_reply.h"

namespace lt {
namespace {

struct DeCompileCase {
    const char* name;
    std::string text, start, end;
    std::string value, rest;
};

// Each case traces one cut. In "missing start marker", "Counts: " has 8 characters, so the first
// 7, "0123456", are dropped, and the value then runs to the line end. A missing end marker gives
// an empty value, but a start marker that was found is still taken off: "Rotary Calib: 360" leaves
// "360".
TEST(DeCompileCam, TakesOneValueOffTheFront) {
    const DeCompileCase cases[] = {
        {"value up to the line end", "Template: Street Cam\r\nTime: 1", ": ", "\r\n", "Street Cam",
         "Time: 1"},
        {"value up to a blank", "Int CL: 106.5  Exh CL: 110\r\n", ": ", " ", "106.5",
         "Exh CL: 110\r\n"},
        // Blanks before a value are not passed over: the value ends at once.
        {"second blank after the marker", "Int CL:  106.5\r\n", ": ", " ", "", "106.5\r\n"},
        {"no start marker", "10:15:00 06/15/26\r\nInt", "", "\r\n", "10:15:00 06/15/26", "Int"},
        // A missing start marker costs length - 1 characters of the front.
        {"missing start marker", "0123456789ABCDEF\r\nx", "Counts: ", "\r\n", "789ABCDEF", "x"},
        {"missing two-character marker", "abc def\r\n", ": ", " ", "bc", "def\r\n"},
        {"missing blank terminator", "12.5", "", " ", "", "12.5"},
        {"missing line end", "Rotary Calib: 360", ": ", "\r\n", "", "360"},
    };
    for (const DeCompileCase& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(DeCompileCam(text, c.start, c.end), c.value) << c.name;
        EXPECT_EQ(text, c.rest) << c.name;
    }
}

// Builds one full record reply in which the caller picks the exhaust lift, the text that follows
// the intake lift and both lashes, so tests can try metric units and missing units.
std::string recordText(const std::string& exhLift, const std::string& intLiftSuffix,
                       const std::string& lash) {
    // The echoed request and the RECORD line come before the first marker and hold no field.
    return "OR1\r\nRECORD 1\r\n"
           "Template: SBC 350\r\n"
           "Time: 10:15:00 06/15/26\r\n"
           "Int CL: 106.5 Exh CL: 114.0\r\n"
           "Int Lift: .480" +
           intLiftSuffix + "  Exh Lift: " + exhLift +
           "\r\n"
           "Check Lifts: .050 .100 .200 .300\r\n"
           "Int Open BTDC: 1 2 3 4\r\n"
           "Int Close ABDC: 5 6 7 8\r\n"
           "Exh Open BBDC: 9 10 11 12\r\n"
           "Exh Close ATDC: 13 14 15 16\r\n"
           "Rotary Calib: 360\r\n"
           "Int Rocker Ratio: 1.50  Intake Lash " +
           lash +
           "\r\n"
           "Exh Rocker Ratio: 1.60  Exhaust Lash " +
           lash +
           "\r\n"
           "Lift Sensor 1 Calibration: 1.001\r\n"
           "Lift Sensor 2 Calibration: 0.998\r\n"
           "Dead Band Counts: 3\r\n"
           "END\r\n";
}

// Decodes a copy; the caller does not need what is left of it.
CamRecord decoded(std::string text) {
    return decodeRecordReply(text);
}

// There are 35 values because the Time line gives two, time and date, and the check-lift line and
// each of the four event lines give four apiece.
TEST(DecodeRecordReply, FillsTheThirtyFiveFieldsInOrder) {
    std::string text = recordText(".490", "", "0.010");
    const CamRecord r = decodeRecordReply(text);
    // Dead Band Counts is the last marker read and its value is taken up to its line end, so only
    // END is left.
    EXPECT_EQ(text, "END\r\n") << "the reply keeps what follows the last value";
    const std::vector<std::string> expected = {
        "SBC 350", "10:15:00", "06/15/26", "106.5", "114.0", ".480",  ".490",  ".050", ".100",
        ".200",    ".300",     "1",        "2",     "3",     "4",     "5",     "6",    "7",
        "8",       "9",        "10",       "11",    "12",    "13",    "14",    "15",   "16",
        "360",     "1.50",     "0.010",    "1.60",  "0.010", "1.001", "0.998", "3"};
    for (std::size_t f = 0; f < expected.size(); ++f)
        EXPECT_EQ(r.fields[f], expected[f]) << "field " << f;
    // Fields past the 35 must stay empty.
    for (std::size_t f = expected.size(); f < r.fields.size(); ++f)
        EXPECT_EQ(r.fields[f], "") << "field " << f;
}

// A lift that carries " mm" marks the logger as metric. Check lifts and lashes are then turned
// from inches to millimetres with three decimals: .050 × 25.4 = 1.270, and 0.010 × 25.4 = .254,
// written without a leading zero.
TEST(DecodeRecordReply, MetricLoggerGetsMillimetres) {
    const CamRecord r = decoded(recordText("12.45 mm", " mm", "0.010"));
    EXPECT_EQ(r.fields[field::ExhLift], "12.45 mm");
    EXPECT_EQ(r.fields[field::IntLift], ".480 mm");
    EXPECT_EQ(r.fields[7], "1.270");  // .050 in
    EXPECT_EQ(r.fields[10], "7.620"); // .300 in
    EXPECT_EQ(r.fields[field::IntLash], ".254");
    EXPECT_EQ(r.fields[field::ExhLash], ".254");
    EXPECT_EQ(r.fields[11], "1") << "event angles stay as sent";
}

TEST(DecodeRecordReply, MetricIntakeLiftWithoutUnitGetsOne) {
    // The unit of the intake lift is left outside its value by the logger.
    const CamRecord r = decoded(recordText("12.45 mm", "", "0.010"));
    EXPECT_EQ(r.fields[field::IntLift], ".480 mm");
}

// With its ": " gone, the Rotary Calib marker is not found, so the front of the text is cut by the
// rule tested above. That value and the ones after it then come from the wrong place, while fields
// before it are unaffected.
TEST(DecodeRecordReply, MissingMarkerShiftsTheFollowingValues) {
    std::string text = recordText(".490", "", "0.010");
    // 14 is the length of "Rotary Calib: ".
    text.replace(text.find("Rotary Calib: "), 14, "Rotary Calib  ");
    const CamRecord r = decoded(text);
    EXPECT_NE(r.fields[field::RotaryCalib], "360");
    EXPECT_EQ(r.fields[field::Template], "SBC 350");
}

// A record counts as saved when some saved record matches it in every field that is compared. The
// restamped copy shows that time, date and the profile file name are left out of that comparison.
TEST(AlreadySaved, ComparesAllButTimeAndDate) {
    const CamRecord uploaded = decoded(recordText(".490", "", "0.010"));
    RecordTable saved;
    CamRecord other = uploaded;
    // A single field changed by 0.1 is enough for no match.
    other.fields[field::IntCL] = "106.6";
    saved.addAtEnd(other);
    EXPECT_FALSE(isAlreadySaved(uploaded, saved));

    CamRecord restamped = uploaded;
    restamped.fields[field::Time] = "11:00:00 *";
    restamped.fields[field::Date] = "06/16/26 *";
    restamped.fields[field::ProfileFile] = "CP0000009.txt";
    saved.addAtEnd(restamped);
    EXPECT_TRUE(isAlreadySaved(uploaded, saved));
}

} // namespace
} // namespace lt
