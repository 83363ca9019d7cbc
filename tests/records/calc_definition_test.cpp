/*
 * Reads calculator definition files, both the shipped pages and small hand-written ones, and
 * checks the CalcDefinition they produce. The layout runs from the caption through the main output
 * and its limits, a note flag with an optional note, the output names and a group line of four
 * numbers, then each group caption followed by its inputs. complete is set only when the whole
 * layout was read, while whatever came before a break is still kept.
 */
#include "records/calc_definition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace lt {
namespace {

using test::TempFolder;
using test::writeAll;

// The shipped definitions live under the data home given by LOBETRACKER_DATA_HOME, in its CALC
// folder.
const std::filesystem::path kShippedCalc = std::filesystem::path(LOBETRACKER_DATA_HOME) / "CALC";

// Lists the captions in the order the inputs were read. A "cmb" prefix marks a choice input and is
// not part of the caption, so cmbC reads as C.
std::vector<std::string> captions(const CalcDefinition& d) {
    std::vector<std::string> out;
    for (const CalcInputDefinition& input : d.inputs)
        out.push_back(input.caption);
    return out;
}

// The templates page has six inputs. The first is a choice of 12 entries ending in "12", and the
// last belongs to group 1.
TEST(CalcDefinition, ShippedTemplatesPageHasTheTemplateChoiceNameRatiosAndLashes) {
    const CalcDefinition d = readCalcDefinition(kShippedCalc / "Cam-Template.CLC");
    ASSERT_TRUE(d.complete);
    EXPECT_EQ(d.caption, "Lobetracker Templates");
    EXPECT_FALSE(d.hasNote);
    ASSERT_EQ(d.inputs.size(), 6u);
    EXPECT_TRUE(d.inputs[0].choice);
    EXPECT_EQ(d.inputs[0].choices.size(), 12u);
    EXPECT_EQ(d.inputs[0].choices.back(), "12");
    EXPECT_FALSE(d.inputs[1].choice);
    // The page's outputs are hidden and read as 0 when the action button checks them.
    EXPECT_LE(d.output0Low.value, 0);
    EXPECT_GE(d.output0High.value, 0);
    EXPECT_EQ(d.inputs[2].high.text, "3");
    EXPECT_EQ(d.inputs[2].low.value, 0.5);
    EXPECT_EQ(d.inputs[5].high.value, 0.1);
    EXPECT_EQ(d.inputs[5].group, 1);
}

// The settings page has eleven inputs in two groups, a two-line note and two output names. Inputs
// 0, 3 and 8 are choice inputs.
TEST(CalcDefinition, ShippedSettingsPageHasElevenInputsInTwoGroups) {
    const CalcDefinition d = readCalcDefinition(kShippedCalc / "CylVol.CLC");
    ASSERT_TRUE(d.complete);
    EXPECT_TRUE(d.hasNote);
    EXPECT_EQ(d.noteLines, 2);
    EXPECT_EQ(d.outputNames.size(), 2u);
    EXPECT_EQ(d.lastInput, 11);
    ASSERT_EQ(d.inputs.size(), 11u);
    // Choice positions count from 0; the analysis takes position 1 as absolute pressure.
    EXPECT_EQ(d.inputs[0].choices.at(1), "Absolute (psia)");
    // The sensor range admits what "Pressure Sensor Range" admits.
    EXPECT_EQ(d.inputs[1].high.value, 300);
    EXPECT_EQ(d.inputs[1].low.value, 50);
    EXPECT_EQ(d.inputs[2].high.text, "20.001");
    for (int choiceInput : {0, 3, 8})
        EXPECT_TRUE(d.inputs[static_cast<std::size_t>(choiceInput)].choice) << choiceInput;
    EXPECT_EQ(d.inputs[3].choices.size(), 4u);
    EXPECT_EQ(d.inputs[8].choices.size(), 2u);
    EXPECT_EQ(d.inputs[7].group, 0);
    EXPECT_EQ(d.inputs[8].group, 1);
}

// Here "3, 2" and "2,1" form one group line of four items split over two lines: 3 inputs in 2
// groups, holding 2 and 1 inputs.
TEST(CalcDefinition, ItemsAndLinesMixAsTheyComeInTheFile) {
    TempFolder folder;
    // The limits of one input on one line or on two, a quoted caption item,
    // and a group line with its items split over lines.
    writeAll(folder / "a.CLC", "Cap\r\nOut, with comma\r\n 9 , 1\r\n0\r\nn\r\n"
                               "1\r\nFirst\r\n3, 2\r\n2,1\r\nG1\r\nA\r\n 5.5 ,-2\r\nB\r\n7\r\n"
                               "-1\r\nG2\r\ncmbC\r\n2\r\nYes\r\nNo\r\n");
    const CalcDefinition d = readCalcDefinition(folder / "a.CLC");
    ASSERT_TRUE(d.complete);
    EXPECT_EQ(d.output0Name, "Out, with comma");
    EXPECT_EQ(d.output0High.text, "9");
    EXPECT_EQ(d.output0Low.value, 1);
    EXPECT_EQ(d.lastInput, 3);
    EXPECT_EQ(d.groupCaptions, (std::vector<std::string>{"G1", "G2"}));
    EXPECT_EQ(captions(d), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(d.inputs[0].high.text, "5.5");
    EXPECT_EQ(d.inputs[0].low.value, -2);
    EXPECT_EQ(d.inputs[1].high.value, 7);
    EXPECT_EQ(d.inputs[1].low.value, -1);
    EXPECT_EQ(d.inputs[2].choices, (std::vector<std::string>{"Yes", "No"}));
}

// The note's height in lines: a number too large for any window (1e19
// overflowed the conversion) or below zero leaves it no room.
TEST(CalcDefinition, NoteLinesBeyondAWindowGiveNone) {
    // A fractional count is truncated, so 3.7 gives 3. The largest count kept is 1000, and 1001
    // already gives 0.
    const struct {
        const char* lines;
        int noteLines;
    } cases[] = {{"2", 2}, {"3.7", 3}, {"1000", 1000}, {"1001", 0}, {"1e19", 0}, {"-4", 0}};
    TempFolder folder;
    for (const auto& c : cases) {
        writeAll(folder / "n.CLC", std::string("Cap\r\nOut\r\n9\r\n1\r\n0\r\nY\r\nNote\r\n") +
                                       c.lines + "\r\nText\r\n");
        const CalcDefinition d = readCalcDefinition(folder / "n.CLC");
        EXPECT_TRUE(d.hasNote) << c.lines;
        EXPECT_EQ(d.noteLines, c.noteLines) << c.lines;
    }
}

// Each broken case keeps the inputs and outputs read before the break. The group lines are refused
// when they name three groups, or group sizes 8 and 4 that add up to more than eleven inputs.
// Seven outputs are also refused before any output name is kept.
TEST(CalcDefinition, AMissingOrBrokenFileLeavesTheRestUnset) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> inputsRead;
        std::size_t outputsRead;
    };
    const std::string head = "Cap\r\nOut\r\n9\r\n1\r\n0\r\nN\r\n";
    const std::vector<Case> cases{
        {"empty file", "", {}, 0},
        {"ends in the note", "Cap\r\nOut\r\n9\r\n1\r\n0\r\nY\r\nNote\r\n", {}, 0},
        {"seven outputs", head + "7\r\na\r\nb\r\n", {}, 0},
        {"three groups", head + "1\r\nO\r\n2,3,1,1\r\n", {}, 1},
        {"groups hold more than eleven inputs", head + "1\r\nO\r\n11,2,8,4\r\n", {}, 1},
        {"ends in the second input's limits",
         head + "1\r\nO\r\n2,1,2,0\r\nG\r\nA\r\n1,0\r\nB\r\n1\r\n",
         {"A"},
         1},
        {"ends in a choice list", head + "1\r\nO\r\n1,1,1,0\r\nG\r\ncmbA\r\n3\r\nx\r\n", {}, 1},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        writeAll(folder / "b.CLC", c.text);
        const CalcDefinition d = readCalcDefinition(folder / "b.CLC");
        EXPECT_FALSE(d.complete) << c.what;
        EXPECT_EQ(captions(d), c.inputsRead) << c.what;
        EXPECT_EQ(d.outputNames.size(), c.outputsRead) << c.what;
    }
    // A file that does not exist gives an incomplete definition with an empty caption and no
    // inputs.
    const CalcDefinition missing = readCalcDefinition(folder / "none.CLC");
    EXPECT_FALSE(missing.complete);
    EXPECT_TRUE(missing.caption.empty());
    EXPECT_TRUE(missing.inputs.empty());
}

} // namespace
} // namespace lt
