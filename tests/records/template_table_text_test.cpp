/*
 * Checks templateTableText, which turns the lift-template slots into a list of lines: a heading,
 * an empty line, then one row for each of slots 1 to 12. Slot 0 is never shown, and each row pads
 * the name to 20 characters and each of the four values to 9.
 */
#include "records/template_table_text.h"

#include <gtest/gtest.h>

namespace lt {
namespace {

TEST(TemplateTableText, HeadingEmptyLineThenTwelvePaddedRows) {
    LiftTemplates templates;
    templates[0] = {"SLOT ZERO", "9", "9", "9", "9"}; // never shown
    templates[1] = {"HYD 1.5", "1.50", "1.50", "0.000", "0.000"};
    templates[7] = {"SOLID", "1.600", "1.600", ".016", ".018"};
    const std::vector<std::string> lines = templateTableText(templates);
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "Name                I RAR    E RAR    I Lash   E Lash");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "HYD 1.5             1.50     1.50     0.000    0.000    ");
    EXPECT_EQ(lines[8], "SOLID               1.600    1.600    .016     .018     ");
    // Slot 2 is unset, so its row, at index 3, is 20 + 4 × 9 = 56 blanks.
    EXPECT_EQ(lines[3], std::string(20 + 4 * 9, ' ')) << "an empty template is all blanks";
}

TEST(TemplateTableText, TextsLongerThanTheirColumnAreKeptWhole) {
    struct Case {
        LiftTemplate fields;
        std::string line;
    };
    const Case cases[] = {
        {{"EXACTLY TWENTY CHARS", "1.5", "1.5", "0", "0"},
         "EXACTLY TWENTY CHARS1.5      1.5      0        0        "},
        {{"A NAME OF TWENTY-TWO C", "1.5", "1.5", "0", "0"},
         "A NAME OF TWENTY-TWO C1.5      1.5      0        0        "},
        {{"X", "123456789", "1234567890", "", " .5"},
         "X" + std::string(19, ' ') + "1234567891234567890" + std::string(9, ' ') + " .5      "},
    };
    // Longer texts push the next column right instead of being cut. "123456789" fills its 9
    // characters exactly, and "1234567890" takes 10 with no padding after it. Slot 12 is row 13.
    for (const Case& c : cases) {
        LiftTemplates templates;
        templates[12] = c.fields;
        EXPECT_EQ(templateTableText(templates)[13], c.line) << c.fields[0];
    }
}

} // namespace
} // namespace lt
