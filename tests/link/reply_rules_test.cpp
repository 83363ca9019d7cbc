// When a reply counts as complete, the profile clean-up, and the RPM noise edit.
#include <gtest/gtest.h>

#include "link/reply_reader.h"
#include "link/rpm_noise.h"

namespace lt {
namespace {

// Text of n 'x' characters, which holds no marker.
std::string padding(std::size_t n) {
    return std::string(n, 'x');
}

// The "TDC[" header is searched for, and the reply counts as complete only once more than ten
// characters stand from its T to the end. Five hundred characters with no header never count.
TEST(CompleteProfileReply, NeedsMoreThanTenCharactersAfterTheHeader) {
    // Counted from the "T": ten characters follow it here, eleven below.
    std::string shortTail = "abc\r\nTDC[0123456";
    EXPECT_FALSE(completeProfileReply(shortTail));
    std::string enough = "abc\r\ntdc[01234567";
    EXPECT_TRUE(completeProfileReply(enough)) << "compared without regard to case";
    std::string none = padding(500);
    EXPECT_FALSE(completeProfileReply(none));
}

// When the reply is complete and long enough, the line just before the empty line ahead of the
// header is cut out, here "Record 1 summary\r\n". Both line ends around the gap stay.
TEST(CompleteProfileReply, DropsTheLineBeforeTheEmptyLineAheadOfTheHeader) {
    const std::string before = padding(100) + "\r\nRecord 1 summary\r\n\r\n";
    const std::string after = "Deg  TDC[360] 0.000\r\n0: 0.0 0.0\r\n";
    std::string reply = before + after;
    ASSERT_TRUE(completeProfileReply(reply));
    EXPECT_EQ(reply, padding(100) + "\r\n\r\n" + after);
}

TEST(CompleteProfileReply, LeavesShortOrUnusualRepliesAlone) {
    // Under 101 characters: no clean-up.
    std::string small = "x\r\nsummary\r\n\r\nTDC[0123456789AB";
    const std::string smallBefore = small;
    ASSERT_TRUE(completeProfileReply(small));
    EXPECT_EQ(small, smallBefore);
    // The empty line too far before the header.
    std::string far = padding(100) + "\r\nsummary\r\n\r\n" + padding(45) + "TDC[0123456789AB";
    const std::string farBefore = far;
    ASSERT_TRUE(completeProfileReply(far));
    EXPECT_EQ(far, farBefore);
    // The line before the empty line longer than the search reaches.
    std::string longLine = padding(100) + "\r\n" + padding(70) + "\r\n\r\nTDC[0123456789AB";
    const std::string longBefore = longLine;
    ASSERT_TRUE(completeProfileReply(longLine));
    EXPECT_EQ(longLine, longBefore);
}

// The reply is complete only once "Exhaust Lash " has come with its trailing blank; the shorter
// "Exh Lash" does not count.
TEST(CompleteRecordReply, NeedsExhaustLashWithItsBlank) {
    EXPECT_TRUE(completeRecordReply("Int Lash 0.010\r\nExhaust Lash "));
    EXPECT_FALSE(completeRecordReply("Int Lash 0.010\r\nExhaust Lash"));
    EXPECT_FALSE(completeRecordReply("Exh Lash 0.010\r\nEND\r\n"));
}

// Numbered lines whose last number is the RPM, as in "1.0: 1.25 3500".
std::vector<std::string> rpmLines(std::initializer_list<int> rpms) {
    std::vector<std::string> lines;
    int t = 0;
    for (int rpm : rpms)
        lines.push_back(std::to_string(t++) + ".0: 1.25 " + std::to_string(rpm));
    return lines;
}

// A line whose RPM stands apart from both neighbours gets their mean: (3000 + 3006) / 2 = 3003. In
// the last case, 3600 becomes (3006 + 3010) / 2 = 3008. With only two lines, no line has
// neighbours on both sides, so nothing changes.
TEST(CheckBlowbyRPMForNoise, ReplacesSingleLineSpikes) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::vector<std::string> expected;
        std::int16_t edited;
    } cases[] = {
        {"spike", rpmLines({3000, 3500, 3006}), rpmLines({3000, 3003, 3006}), 1},
        {"back to the same value", rpmLines({3000, 3300, 3000}), rpmLines({3000, 3000, 3000}), 1},
        {"small step", rpmLines({3000, 3150, 3600}), rpmLines({3000, 3150, 3600}), 0},
        {"two lines only", rpmLines({3000, 9000}), rpmLines({3000, 9000}), 0},
        {"cam listing: lifts below 200",
         {"0.00 0.000 0.000", "0.50 0.120 0.001", "1.00 0.000 0.002"},
         {"0.00 0.000 0.000", "0.50 0.120 0.001", "1.00 0.000 0.002"},
         0},
        // The second spike is judged on the values as read, not as corrected.
        {"judged before the change", rpmLines({3000, 3500, 3006, 3600, 3010}),
         rpmLines({3000, 3003, 3006, 3008, 3010}), 1},
    };
    for (Case& c : cases) {
        // These starting values may be overwritten only when a line is edited. When one is, total
        // holds the lines joined by CRLF, starting with the first line.
        std::string total = "untouched";
        std::int16_t edited = 9;
        CheckBlowbyRPMForNoise(c.lines, c.lines.size(), total, edited);
        EXPECT_EQ(c.lines, c.expected) << c.name;
        EXPECT_EQ(edited, c.edited) << c.name;
        if (c.edited == 1)
            EXPECT_EQ(total.substr(0, c.expected[0].size() + 2), c.expected[0] + "\r\n") << c.name;
        else
            EXPECT_EQ(total, "untouched") << c.name;
    }
}

TEST(CheckBlowbyRPMForNoise, OnlyTheLinesBeforeTheSelectedOne) {
    std::vector<std::string> lines = rpmLines({3000, 3500, 3006});
    std::string total;
    std::int16_t edited = 0;
    // A count of 2 leaves the spike without its right-hand neighbour, so nothing is changed.
    CheckBlowbyRPMForNoise(lines, 2, total, edited);
    EXPECT_EQ(lines, rpmLines({3000, 3500, 3006}));
    EXPECT_EQ(edited, 0);
}

} // namespace
} // namespace lt
