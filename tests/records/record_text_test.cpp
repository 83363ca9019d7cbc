/*
 * Checks the cleaning applied to text before it is stored in a record. safeFieldText makes a field
 * a single line and empties a field that is exactly a marker. safeCommentText and
 * safeFileCommentText keep the lines but empty any line that is exactly a marker. The last two
 * tests trace the same rules through decodeRecordReply and CommentEditing, so a logger reply and a
 * typed comment are both stored cleaned.
 */
#include <gtest/gtest.h>

#include "link/record_reply.h"
#include "records/comment_boxes.h"
#include "records/record_text.h"

namespace lt {
namespace {

TEST(RecordText, AFieldIsOneLineAndNoMarker) {
    const struct {
        const char* text;
        const char* safe;
    } cases[] = {
        {"SBC 350", "SBC 350"},
        {"", ""},
        {"GM\r\n602", "GM 602"},
        {"GM\n602", "GM 602"},
        {"GM\r602", "GM 602"},
        {"a\r\rb\n", "a  b "},
        {"~~-9999~~", ""},
        {"~~comments~~", ""},
        {"~~-9997~~", ""},
        {"~~comments~~\r\n", "~~comments~~ "},
        {" ~~-9999~~", " ~~-9999~~"},
        {"  ", "  "},
    };
    // Each CR, LF or CRLF becomes one blank before the marker check, so a marker followed by a
    // break survives as text with a trailing blank.
    for (const auto& c : cases)
        EXPECT_EQ(safeFieldText(c.text), c.safe) << c.text;
}

TEST(RecordText, ACommentKeepsItsLinesButNoMarkerLine) {
    const struct {
        const char* text;
        const char* safe;
    } cases[] = {
        {"Intake test\r\nsecond line", "Intake test\r\nsecond line"},
        {"one\ntwo\rthree", "one\r\ntwo\r\nthree"},
        {"\r\n\r\nlate start", "\r\n\r\nlate start"},
        {"trailing\r\n\r\n", "trailing"},
        {"~~comments~~", ""},
        {"name\r\n~~-9999~~\r\nafter", "name\r\n\r\nafter"},
        {"name\r\n~~comments~~", "name"},
        {"~~-9997~~\r\nrest", "\r\nrest"},
        {"~~comments~~ kept", "~~comments~~ kept"},
        {"  \r\n", "  "},
    };
    // Bare LF and CR become CRLF, a marker line is left empty rather than removed, and empty lines
    // at the end are dropped.
    for (const auto& c : cases)
        EXPECT_EQ(safeCommentText(c.text), c.safe) << c.text;
    EXPECT_EQ(safeFileCommentText("notes\n~~-9997~~\nmore\r\n"), "notes\r\n\r\nmore\r\n")
        << "the general comment keeps its last line break";
}

// A logger reply whose template name holds a line break, and one whose name
// is the records list's end line: neither reaches the record as it came.
TEST(RecordText, TheLoggerReplyIsStoredSafe) {
    // Builds a full reply around the given template name, so only that name differs between the
    // calls.
    const auto decoded = [](const std::string& name) {
        std::string reply =
            "Template: " + name + "\r\nTime: 10:00:00 01/02/26\r\nInt CL: 106 Exh CL: 114\r\n";
        return decodeRecordReply(reply);
    };
    EXPECT_EQ(decoded("Street\n224").fields[field::Template], "Street 224");
    EXPECT_EQ(decoded("~~comments~~").fields[field::Template], "");
    const CamRecord plain = decoded("Street 224");
    EXPECT_EQ(plain.fields[field::Template], "Street 224");
    EXPECT_EQ(plain.fields[field::Time], "10:00:00");
    EXPECT_EQ(plain.fields[field::IntCL], "106");
}

TEST(RecordText, TheCommentBoxesStoreSafeTexts) {
    CommentBoxes boxes;
    GridModel grid;
    RecordTable records;
    records.addAtEnd(CamRecord{}, "old");
    std::int16_t DataChanged = 0;
    CommentEditing editing{boxes, grid, records, DataChanged, {}};
    // recordCommentChanged stores into the record at grid.currentRow, which is record 1 here.
    grid.currentRow = 1;
    editing.recordCommentChanged("Cam name\r\n~~-9999~~\r\nnotes");
    EXPECT_EQ(records.comment(1), "Cam name\r\n\r\nnotes");
    EXPECT_EQ(boxes.recordText, "Cam name\r\n~~-9999~~\r\nnotes") << "the box shows what was typed";
    editing.fileCommentChanged("General\r\n~~-9997~~\r\n");
    // The file comment keeps its trailing line break, unlike a record comment.
    EXPECT_EQ(records.DataFileComments, "General\r\n\r\n");
}

} // namespace
} // namespace lt
