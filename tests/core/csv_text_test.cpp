/*
 * Checks three things: csvField quotes only text holding a comma, double quote, CR or LF, and
 * doubles any inner quotes; csvRow joins with commas and ends with CRLF even with no fields;
 * csvNumber writes fixed decimals with no trailing zeros or exponent, rounds -0.0004 at 3 places
 * to 0 rather than -0, and gives an empty cell for NaN and infinities.
 */
#include "core/csv_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace lt {
namespace {

TEST(CsvText, FieldsAreQuotedOnlyWhenTheyMustBe) {
    struct Case {
        const char* text;
        const char* field;
    } const cases[] = {
        {"", ""},
        {"Intake 1", "Intake 1"},
        {"a,b", "\"a,b\""},
        {"6\" lift", "\"6\"\" lift\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"cr\ronly", "\"cr\ronly\""},
        {"'single'", "'single'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(csvField(c.text), c.field) << c.text;
}

TEST(CsvText, RowJoinsQuotedFieldsAndEndsWithCrLf) {
    EXPECT_EQ(csvRow({"item", "intake", "exhaust"}), "item,intake,exhaust\r\n");
    EXPECT_EQ(csvRow({"a,b", "", "c"}), "\"a,b\",,c\r\n");
    EXPECT_EQ(csvRow({}), "\r\n");
}

TEST(CsvText, NumbersArePlainDecimals) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    } const cases[] = {
        {3, 6, "3"},
        {0.05, 6, "0.05"},
        {-12.5, 6, "-12.5"},
        {0.0004, 3, "0"},
        {-0.0004, 3, "0"},
        {1e-7, 6, "0"},
        {123456789012.0, 6, "123456789012"},
        {1e20, 2, "100000000000000000000"},
        {0.1234567, 6, "0.123457"},
        {2.0005, 3, "2.001"},
    };
    // At 6 places 0.1234567 rounds to 0.123457 and 1e-7 to 0.
    for (const Case& c : cases)
        EXPECT_EQ(csvNumber(c.value, c.decimals), c.text) << c.value;
}

TEST(CsvText, ANumberThatIsNotFiniteIsAnEmptyCell) {
    EXPECT_EQ(csvNumber(std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(csvNumber(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(csvNumber(-std::numeric_limits<double>::infinity()), "");
}

} // namespace
} // namespace lt
