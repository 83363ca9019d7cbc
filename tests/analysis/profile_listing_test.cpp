// The numbers a profile's listing lines read back as, read once by the reader.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/cam_profile_reader.h"
#include "analysis/profile_listing.h"
#include "core/text_lines.h"

namespace lt {
namespace {

// The reader's layout: degree padded to 10, exhaust, padded to 20, intake.
std::string laidOut(const std::string& degree, const std::string& exhaust,
                    const std::string& intake) {
    std::string line = degree;
    line.resize(std::max<std::size_t>(line.size(), 10), ' ');
    line += exhaust;
    line.resize(std::max<std::size_t>(line.size(), 20), ' ');
    return line + intake;
}

// Equal to the bit, the sign of a zero included.
void expectSame(double a, double b, const char* what) {
    EXPECT_TRUE(a == b && std::signbit(a) == std::signbit(b)) << what << ": " << a << " " << b;
}

TEST(ListedSample, FromTheColumnsAsFromTheLineText) {
    const struct {
        const char *degree, *exhaust, *intake;
    } cases[] = {
        {"123.46", "0.125", "0.010"},
        {"0.00", "0.000", "0.000"},
        {"-0.00", "-0.003", "-0.010"},
        {"359.50", "0.125", "1.234"}, // the intake runs on behind the exhaust
        {"600.00", "1.500", "0.200"}, // the exhaust runs on behind the degree
        {"99.99", "1.000", "10.000"}, // both
        {"45.00", "", "0.010"},       // no exhaust column
        {"45.00", "", "2.010"},
        {"12.00", "0.300", ""},
        {"12.00", "", ""},
        {"720.00", "12345678.900", "0.010"}, // a column as wide as its field
        {"700.00", "123456789.000", "1.5"},
    };
    for (const auto& c : cases) {
        const std::string line = laidOut(c.degree, c.exhaust, c.intake);
        SCOPED_TRACE(line);
        const ListedSample fast = listedSampleOf(c.degree, c.exhaust, c.intake, line);
        const ListedSample read = readListedLine(line);
        expectSame(fast.degree, read.degree, "degree");
        expectSame(fast.exhaust, read.exhaust, "exhaust");
        expectSame(fast.intake, read.intake, "intake");
        expectSame(fast.exhaustAsGraphed, read.exhaustAsGraphed, "exhaust as graphed");
        expectSame(fast.lineValue, read.lineValue, "line value");
    }
}

// What the listing's text does to its numbers, kept as it was.
TEST(ListedSample, TheTextsReadingIsKept) {
    // Blanks are ignored where the graph reads: the intake's first digits
    // run on behind the exhaust lift, the events read it alone.
    const ListedSample glued = readListedLine("359.50    0.125     1.234");
    EXPECT_DOUBLE_EQ(glued.exhaust, 0.125);
    EXPECT_DOUBLE_EQ(glued.exhaustAsGraphed, 0.1251);
    EXPECT_DOUBLE_EQ(glued.intake, 1.234);
    EXPECT_DOUBLE_EQ(glued.degree, 359.5);
    // The whole line read as a number, which ends the listing after 600 degrees.
    EXPECT_DOUBLE_EQ(readListedLine("600.00    1.500     0.200").lineValue, 600.001);
    // Without an exhaust column the intake lift stands second.
    const ListedSample shifted = readListedLine("45.00               0.010");
    EXPECT_DOUBLE_EQ(shifted.exhaust, 0.010);
    EXPECT_DOUBLE_EQ(shifted.exhaustAsGraphed, 0.010);
    EXPECT_DOUBLE_EQ(shifted.intake, 0);
}

TEST(ProfileListing, KeepsEachLineWithItsNumbers) {
    ProfileListing listing;
    listing.add("1.00      0.100     0.200", readListedLine("1.00      0.100     0.200"));
    listing.add("2.00                0.300", readListedLine("2.00                0.300"));
    EXPECT_EQ(listing.TotalInstr, "1.00      0.100     0.200\r\n2.00                0.300\r\n");
    ASSERT_EQ(listing.samples.size(), 2u);
    EXPECT_EQ(listing.line(0), "1.00      0.100     0.200");
    EXPECT_EQ(listing.line(1), "2.00                0.300");
    EXPECT_DOUBLE_EQ(listing.samples[1].exhaust, 0.3);
}

TEST(ProfileListing, TheReadersNumbersAreWhatItsLinesReadBackAs) {
    // Degrees rounded to hundredths and lifts to thousandths by the text;
    // an intake lift above an inch (a rocker ratio of 0.1) runs on behind
    // the exhaust lift where the graph reads it.
    std::string text = "TDC[COUNT]: 0\r\n";
    for (int i = 0; i < 40; ++i)
        text += std::to_string(i) + ": " + std::to_string(100 + 37 * i) + " " +
                std::to_string(90 + 11 * i) + " 410 " + std::to_string(3 * i) + " 5\r\n";
    const ProfileCalibration c{1.00371, 0.1, 0.0123, 1, 0.011, 0.00101, 0.00099};
    const CamProfileReading r = readCamProfile(text, c, {}, 0);
    const std::vector<std::string> lines = splitLines(r.listing.TotalInstr);
    ASSERT_EQ(lines.size(), 40u);
    ASSERT_EQ(r.listing.samples.size(), lines.size());
    bool glued = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        EXPECT_EQ(r.listing.line(i), lines[i]);
        const ListedSample& s = r.listing.samples[i];
        const ListedSample read = readListedLine(lines[i]);
        expectSame(s.degree, read.degree, "degree");
        expectSame(s.exhaust, read.exhaust, "exhaust");
        expectSame(s.intake, read.intake, "intake");
        expectSame(s.exhaustAsGraphed, read.exhaustAsGraphed, "exhaust as graphed");
        expectSame(s.lineValue, read.lineValue, "line value");
        EXPECT_DOUBLE_EQ(s.degree * 100, std::round(s.degree * 100));
        glued = glued || s.exhaustAsGraphed != s.exhaust;
    }
    EXPECT_TRUE(glued) << "no line where the intake runs on behind the exhaust";
}

} // namespace
} // namespace lt
