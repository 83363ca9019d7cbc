/*
 * Checks that FindCamNameFromComments turns a record comment into a short name that fits next to
 * the record number. The name starts as the first line of the comment. Names under 20 characters
 * come back whole and are never measured. Longer names are cut to 20, then back to the last blank,
 * dash or underscore, then one character at a time. The TextMeasure decides when the record
 * number, a blank and the name are narrow enough.
 */
#include <gtest/gtest.h>

#include "grid_fixtures.h"
#include "records/record_name.h"

namespace lt {
namespace {

// Counts what was measured, to show that short names are never measured.
class RecordingMeasure : public TextMeasure {
  public:
    int widthTwips(std::string_view text) const override {
        // Logs every text it is given, so the test can see what was measured and in what order.
        measured.emplace_back(text);
        return static_cast<int>(text.size()) * 100;
    }
    mutable std::vector<std::string> measured;
};

TEST(FindCamNameFromComments, NamesFromComments) {
    struct Case {
        const char* what;
        std::string comment;
        std::string cell;
        std::string expected;
    };
    const Case cases[] = {
        {"empty comment", "", "1", ""},
        {"first line", "Intake test\r\nmore lines", "1", "Intake test"},
        {"bare line feed", "Exhaust\nmore", "1", "Exhaust"},
        {"19 characters stay whole", "abcdefghijklmnopqrs", "1", "abcdefghijklmnopqrs"},
        // 20 characters with a blank: cut at the last blank, then leftward until it fits.
        {"word boundary that fits", "Short one name-ABCDE tail", "1", "Short one na"},
        {"boundary fits at once", "abc def ghijklmnopqrstu", "", "abc def"},
        {"dash counts as a boundary", "abcdefgh-ijklmnopqrstuv", "", "abcdefgh"},
        {"underscore counts too", "abcdef_hijklmnopqrstuv", "", "abcdef"},
        // No boundary: cut to 20, 19, ... until "7 " and the name are under 1500.
        {"no boundary", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "7", "ABCDEFGHIJKL"},
        {"wider record number", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "1234", "ABCDEFGHI"},
        {"a boundary at position 1 does not count", " BCDEFGHIJKLMNOPQRSTUVWXYZ", "",
         " BCDEFGHIJKLM"},
    };
    // At 100 twips per character the limit is 15 characters for the number, the blank and the name
    // together. For example, "1 Short one name" is 16 characters, so the name is cut to "Short one
    // na", giving 14.
    const test::CharCountMeasure measure;
    for (const Case& c : cases)
        EXPECT_EQ(FindCamNameFromComments(c.comment, c.cell, measure), c.expected) << c.what;
}

TEST(FindCamNameFromComments, MeasuresRecordNumberBlankAndNameOnlyForTwentyCharacters) {
    RecordingMeasure measure;
    EXPECT_EQ(FindCamNameFromComments("Intake test", "12", measure), "Intake test");
    EXPECT_TRUE(measure.measured.empty());
    FindCamNameFromComments("abc def ghijklmnopqrstu", "12", measure);
    ASSERT_FALSE(measure.measured.empty());
    // The first text measured is already the name cut at its last boundary, with the record number
    // and a blank in front.
    EXPECT_EQ(measure.measured.front(), "12 abc def");
}

TEST(FindCamNameFromComments, NothingFitsLeavesTheShortestCandidate) {
    const test::CharCountMeasure measure;
    const std::string wide(14, '9');
    // Fourteen nines plus the blank already make 1500, so no name fits; cutting stops at "AB", or
    // at "A" when a blank follows the first letter.
    EXPECT_EQ(FindCamNameFromComments("ABCDEFGHIJKLMNOPQRSTUVWXYZ", wide, measure), "AB");
    EXPECT_EQ(FindCamNameFromComments("A BCDEFGHIJKLMNOPQRSTUVWXYZ", wide, measure), "A");
}

} // namespace
} // namespace lt
