/*
 * Tests writeTemplatesFile and readTemplatesFile, which keep the lift-template slots as one line
 * per field, five lines per slot, from slot 0 on. writeTemplatesFile returns an empty optional on
 * success and an error value otherwise, and it calls a hook before the new file takes the old
 * one's place. readTemplatesFile fills slots in order until the lines run out, and any slots or
 * fields left over stay empty.
 */
#include "records/templates_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "core/text_lines.h"
#include "support/temp_folder.h"

namespace lt {
namespace {

using test::readAll;
using test::TempFolder;
using test::writeAll;

LiftTemplates sampleTemplates() {
    LiftTemplates templates;
    // The slots run from 0 to kTemplateCount inclusive; with five fields each, the 65-line file
    // shows there are 13 slots.
    for (int slot = 0; slot <= kTemplateCount; ++slot)
        templates[slot] = {"Cam " + std::to_string(slot), "1.500", "1.600", " .010", "0.012"};
    templates[3][kTemplateName] = " Roller, \"solid\" "; // blanks, comma and quotes kept
    templates[4] = {"", "", "", "", ""};
    return templates;
}

TEST(TemplatesFile, WritesSixtyFiveLinesThatReadBackAsTheSameTable) {
    TempFolder folder;
    const std::filesystem::path path = folder.path() / "templates.txt";
    const LiftTemplates written = sampleTemplates();
    ASSERT_FALSE(writeTemplatesFile(path, written).has_value());

    const std::string bytes = readAll(path);
    EXPECT_EQ(splitLines(bytes).size(), 65u);
    // The first 17 bytes are "Cam 0", CR LF, "1.500", CR LF and the start of "1.600".
    EXPECT_EQ(bytes.substr(0, 17), "Cam 0\r\n1.500\r\n1.6");
    EXPECT_EQ(readTemplatesFile(path), written);
}

TEST(TemplatesFile, ALineBreakInAFieldDoesNotShiftTheSlotsAfterIt) {
    TempFolder folder;
    const std::filesystem::path path = folder.path() / "templates.txt";
    LiftTemplates written = sampleTemplates();
    // A CR inside a field would start a new line and shift every later slot; it comes back as a
    // blank.
    written[2][kTemplateName] = "Flat\rtappet";
    ASSERT_FALSE(writeTemplatesFile(path, written).has_value());

    const LiftTemplates read = readTemplatesFile(path);
    EXPECT_EQ(read[2][kTemplateName], "Flat tappet");
    EXPECT_EQ(read[12], written[12]);
}

TEST(TemplatesFile, ReadsSlotBySlotUntilTheFileEnds) {
    TempFolder folder;
    const std::filesystem::path path = folder.path() / "templates.txt";
    // Slot 0 takes the five CR LF lines; slot 1 takes the two LF-ended lines, and its other three
    // fields stay empty.
    writeAll(path, "zero\r\n1\r\n2\r\n3\r\n4\r\nOne\nA\n");
    const LiftTemplates read = readTemplatesFile(path);
    EXPECT_EQ(read[0], (LiftTemplate{"zero", "1", "2", "3", "4"}));
    EXPECT_EQ(read[1], (LiftTemplate{"One", "A", "", "", ""}));
    EXPECT_EQ(read[2], LiftTemplate{});
}

TEST(TemplatesFile, LinesBeyondTheTableAreIgnoredAndAMissingFileIsEmpty) {
    TempFolder folder;
    const std::filesystem::path path = folder.path() / "templates.txt";
    LineWriter writer;
    for (int line = 0; line < 70; ++line)
        writer.line("L" + std::to_string(line));
    writeAll(path, writer.text());
    const LiftTemplates read = readTemplatesFile(path);
    EXPECT_EQ(read[12][kExhaustLash], "L64");

    EXPECT_EQ(readTemplatesFile(folder.path() / "none.txt"), LiftTemplates{});
}

TEST(TemplatesFile, AFailedWriteIsReportedAndKeepsTheOldFile) {
    TempFolder folder;
    const std::filesystem::path path = folder.path() / "templates.txt";
    writeAll(path, "old\r\n");
    EXPECT_THROW(
        writeTemplatesFile(path, sampleTemplates(), [] { throw std::runtime_error("killed"); }),
        std::runtime_error);
    EXPECT_EQ(readAll(path), "old\r\n");

    // A folder that does not exist gives an error value, not an exception.
    EXPECT_TRUE(writeTemplatesFile(folder.path() / "gone" / "templates.txt", sampleTemplates())
                    .has_value());
}

} // namespace
} // namespace lt
