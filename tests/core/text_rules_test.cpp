/*
 * Pins down the program's text rules with table-driven cases. These cover lenient reading of
 * numbers, number text with a sign blank, pattern formatting, conversion to 16- and 32-bit
 * integers, comma-delimited fields, and splitting into lines. Each loop streams the failing input
 * after its expectation, so a failure names its case. LineWriter, LineReader, splitLines and
 * LineCursor are checked against the same line-end rules. LineCursor hands out views into the
 * text, and its offset lets a second cursor carry on from where the first one stopped.
 */
#include <gtest/gtest.h>

#include "core/delimited_field.h"
#include "core/format_pattern.h"
#include "core/lenient_parse.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "core/text_lines.h"

namespace lt {
namespace {

struct ParseCase {
    const char* text;
    double value;
};

TEST(LenientParse, ReadsTheNumberATextStartsWith) {
    // parseNumber reads the number that the text starts with. Blanks, tabs and newlines inside it
    // are skipped ("  1 2abc" gives 12, "\t4\n5" gives 45). A second point ends the number
    // ("1.2.3" gives 1.2), and so does a colon ("12:30:05" gives 12). An exponent with no digits
    // is ignored ("1e" gives 1). &H and &O read hex and octal, "&HFFFF" gives -1, and text with no
    // number gives 0.
    const ParseCase cases[] = {
        {"  1 2abc", 12},     {"&H1F", 31},       {"&h1f", 31},       {"&O17", 15},
        {"&HFFFF", -1},       {"abc", 0},         {"", 0},            {"-3.5", -3.5},
        {"+7", 7},            {"1.2.3", 1.2},     {"0.550 mm", 0.55}, {"1e3", 1000},
        {"2.5E-1x", 0.25},    {"1e", 1},          {"\t4\n5", 45},     {"-", 0},
        {".5", 0.5},          {"- 2", -2},        {"12:30:05", 12},   {"&Hzz", 0},
    };
    for (const ParseCase& c : cases)
        EXPECT_DOUBLE_EQ(parseNumber(c.text), c.value) << '"' << c.text << '"';
}

struct TextCase {
    double value;
    const char* text;
};

TEST(NumberText, PutsABlankInTheSignPosition) {
    // A blank stands where a minus would go, and the zero before the point is dropped (" .5").
    // Exponent form is used at 1e16 and at 0.00001, but not at 0.0001. 0.1 + 0.2 prints as " .3",
    // while all fifteen digits of 123456789012345 are kept.
    const TextCase cases[] = {
        {3, " 3"},       {-3, "-3"},          {0, " 0"},       {0.5, " .5"},
        {-0.25, "-.25"}, {110.5, " 110.5"},   {1e16, " 1E+16"}, {0.1 + 0.2, " .3"},
        {0.0001, " .0001"}, {0.00001, " 1E-05"}, {123456789012345.0, " 123456789012345"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(numberText(c.value), c.text) << c.value;
    // numberFileText adds a trailing blank after the signed text, and trimmedNumberText drops the
    // leading sign blank.
    EXPECT_EQ(numberFileText(1), " 1 ");
    EXPECT_EQ(numberFileText(-240), "-240 ");
    EXPECT_EQ(trimmedNumberText(12), "12");
    // Precision::Single lets the float 0.1f print as " .1".
    EXPECT_EQ(numberText(0.1f, Precision::Single), " .1");
}

struct PatternCase {
    double value;
    const char* pattern;
    const char* text;
};

TEST(FormatPattern, RoundsHalfAwayFromZeroOnTheDecimalValue) {
    // Halves go away from zero here (2.5 gives 3, -2.5 gives -3), unlike toInt16. A '#' digit
    // vanishes when it is zero, so 0 with "#.000" gives ".000" and 0.05 with "#" gives empty text.
    // The integer part grows past the pattern's width (12345678), 9.9996 carries into "10.000",
    // and -0.0004 becomes "0.000" with no minus sign.
    const PatternCase cases[] = {
        {0.456, "#.000", ".456"},        {5.5, "####00.00", "05.50"},
        {110, "###0.00", "110.00"},      {272, "###0.00", "272.00"},
        {0.0125, "0.000", "0.013"},      {2.5, "#####0", "3"},
        {-2.5, "#####0", "-3"},          {12345678, "##0.0", "12345678.0"},
        {0, "#.000", ".000"},            {0, "#####0", "0"},
        {0.5, "####0.0", "0.5"},         {1.05, "####0.0", "1.1"},
        {2.675, "###.000", "2.675"},     {-0.0004, "0.000", "0.000"},
        {9.9996, "##.000", "10.000"},    {25.4 * 0.55, "####.000", "13.970"},
        {1234.5, "######0", "1235"},     {0.1 + 0.2, "#########.0", ".3"},
        {3.14159, "######.0000", "3.1416"}, {720, "########.0", "720.0"},
        {0.05, "#", ""},                 {7, "0", "7"},
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST(FormatPattern, SinglePrecisionValuesRoundOnSevenDigits) {
    // 1.005f is 1.00499999523... in binary, 1.005000 in seven digits.
    EXPECT_EQ(formatNumber(1.005f, "0.00", Precision::Single), "1.01");
    // Double precision rounds the stored binary value itself, so the same float gives 1.00.
    EXPECT_EQ(formatNumber(1.005f, "0.00", Precision::Double), "1.00");
}

// Single letters print without a leading zero and doubled ones pad to two digits. "mm" means
// minutes after an hour and months within a date. With am/pm, hour 0 shows as 12 am and hour 12 as
// 12 pm. Seconds are dropped, not rounded, so 11:59:59 shows 11:59.
TEST(FormatPattern, WritesDateAndTime) {
    const struct {
        DateTime when;
        const char* text;
    } cases[] = {
        {{2026, 12, 13, 15, 5, 9}, "12/13/26 3:05 pm"},
        {{2003, 1, 2, 0, 0, 0}, "1/2/03 12:00 am"},
        {{2026, 7, 4, 12, 30, 0}, "7/4/26 12:30 pm"},
        {{2026, 7, 4, 11, 59, 59}, "7/4/26 11:59 am"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatDateTime(c.when, "m/d/yy h:mm am/pm"), c.text);
    EXPECT_EQ(formatDateTime({2026, 3, 9, 8, 7, 6}, "hh:mm:ss mm/dd/yy"), "08:07:06 03/09/26");
}

// Exact halves go to the even neighbour (2.5 gives 2, 3.5 gives 4), and other values round to the
// nearest whole number (658.9 gives 659, -0.4 gives 0).
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const struct {
        double value;
        int rounded;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2},
                 {2.4999, 2}, {988.5, 988}, {658.9, 659}, {-0.4, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(toInt16(c.value), c.rounded) << c.value;
        EXPECT_EQ(toInt32(c.value), c.rounded) << c.value;
    }
    // The range is checked after rounding: 32767.5 rounds to 32768, which does not fit, while
    // -32768.5 rounds to the even -32768, which does.
    EXPECT_EQ(toInt16(32767.4), 32767);
    EXPECT_EQ(toInt16(32767.5), std::nullopt);
    EXPECT_EQ(toInt16(-32768.5), -32768);
    EXPECT_EQ(toInt16(1e300), std::nullopt);
    EXPECT_EQ(toInt32(3e9), std::nullopt);
}

// An unquoted value is trimmed and ends at the first comma, and what follows that comma becomes
// the rest. Quotes let a value hold commas, and blanks between a closing quote and its comma are
// skipped. An unclosed quote takes the rest of the line, and a leading comma gives an empty value.
TEST(DelimitedField, ReadsOneFieldAndLeavesTheRest) {
    const struct {
        const char* line;
        const char* value;
        const char* rest;
        bool comma;
    } cases[] = {
        {"  300  ", "300", "", false},
        {"abc, def", "abc", " def", true},
        {"\"a, b\" , c", "a, b", " c", true},
        {"\"open quote", "open quote", "", false},
        {"", "", "", false},
        {",x", "", "x", true},
        {"1.70", "1.70", "", false},
    };
    for (const auto& c : cases) {
        const DelimitedField f = readDelimitedField(c.line);
        EXPECT_EQ(f.value, c.value) << c.line;
        EXPECT_EQ(f.rest, c.rest) << c.line;
        EXPECT_EQ(f.hadComma, c.comma) << c.line;
    }
}

TEST(DelimitedField, ItemReaderGoesAcrossLinesAndCommas) {
    const std::vector<std::string> lines = {"skip", "a, b", "\"c,d\"", "", "e"};
    // Reading starts at line index 1, so "skip" is never read. The reader moves to the next line
    // when a line's fields run out, and an empty line counts as one empty item.
    ItemReader items(lines, 1);
    std::vector<std::string> values;
    while (!items.atEnd())
        values.push_back(items.next());
    EXPECT_EQ(values, (std::vector<std::string>{"a", "b", "c,d", "", "e"}));
    // Asking past the end gives an empty string.
    EXPECT_EQ(items.next(), "");
}

TEST(TextLines, SplitsAtCrLfLfAndCrAlone) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"", {}},
        {"\r\n", {""}},
        {"x\ry\r\n", {"x", "y"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\r", {""}},
        {"mixed\r\nends\nhere\rlast", {"mixed", "ends", "here", "last"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitLines(c.text), c.lines) << c.text;

    // Every line written ends in CRLF, even an empty one. atEnd becomes true only after the last
    // line has been read, and reading after that gives "".
    LineWriter writer;
    writer.line("one");
    writer.line("");
    EXPECT_EQ(writer.text(), "one\r\n\r\n");
    LineReader reader(writer.text());
    EXPECT_EQ(reader.readLine(), "one");
    EXPECT_FALSE(reader.atEnd());
    EXPECT_EQ(reader.readLine(), "");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(reader.readLine(), "");
}

TEST(TextLines, TheCursorHandsOutLinesByTheSameRulesWithoutCopying) {
    const struct {
        std::string_view text;
        std::vector<std::string_view> lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\r\n\nb", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\r\r\n", {"", ""}},
        {"\n\n", {"", ""}},
        {"\r", {""}},
        {"", {}},
        {"last line without its end", {"last line without its end"}},
        {"mixed\r\nends\nhere\rlast", {"mixed", "ends", "here", "last"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string_view> got;
        // "a\r\n\nb" shows that CRLF followed by LF counts as two ends, not one.
        for (LineCursor cursor(c.text); !cursor.atEnd();) {
            const std::string_view line = cursor.next();
            // A view into the text itself, not a copy.
            EXPECT_TRUE(line.empty() ||
                        (line.data() >= c.text.data() &&
                         line.data() + line.size() <= c.text.data() + c.text.size()));
            got.push_back(line);
        }
        EXPECT_EQ(got, c.lines) << c.text;

        // LineReader works on its own copy and must agree with the cursor line for line.
        LineReader reader{std::string(c.text)};
        std::vector<std::string> owned;
        while (!reader.atEnd())
            owned.push_back(reader.readLine());
        EXPECT_EQ(std::vector<std::string_view>(owned.begin(), owned.end()), c.lines) << c.text;
    }

    // Past the end, and a second cursor that goes on from the first one's place.
    LineCursor cursor("one\r\ntwo\r\n");
    // offset() is the position just past the line handed out, so a new cursor on the same text at
    // that offset goes on with "two".
    EXPECT_EQ(cursor.next(), "one");
    LineCursor rest("one\r\ntwo\r\n", cursor.offset());
    EXPECT_EQ(rest.next(), "two");
    EXPECT_TRUE(rest.atEnd());
    // Past the end, next() gives an empty view.
    EXPECT_EQ(rest.next(), "");
}

} // namespace
} // namespace lt
