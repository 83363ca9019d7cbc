// Renaming a record from a click on its profile cell: the name is the first
// line of the record's comment.
#include "core/blank_trim.h"
#include "records/grid_columns.h"
#include "records/record_commands.h"

namespace lt {

namespace {

// The record cell is the number, a blank, maybe the baseline marker, the name.
std::string nameInRecordCell(const std::string& cell) {
    const auto blank = cell.find(' ');
    std::string name = blank == std::string::npos ? std::string{} : cell.substr(blank + 1);
    if (name.starts_with("* "))
        name.erase(0, 2);
    return name;
}

// The left and right edges of the profile column, in twips.
bool onProfileColumn(const GridModel& grid) {
    int left = 0;
    for (int col = 0; col < kGridProfileColumn; ++col)
        left += grid.colWidth(col) + kGridLineTwips;
    const int width = grid.colWidth(kGridProfileColumn);
    const int right = left + width + kGridLineTwips;
    return grid.GridMouseX > left && grid.GridMouseX < right && width > 30;
}

} // namespace

CommentEditing RecordCommands::commentEditing() {
    return {host_.boxes, host_.grid, host_.records, host_.DataChanged, host_.fillGrid};
}

void RecordCommands::plainClick(int HelpRow) {
    GridModel& grid = host_.grid;
    grid.CurrentRecordName = grid.cell(HelpRow, 0);
    if (!isRecordRow(HelpRow) || !onProfileColumn(grid) || grid.clickedMultiRowSelection)
        return;
    MessageBox box{"You can NOT change the name of the Profile File, but you CAN change the name "
                   "of this record, the name in the first column on the left.\r\rDo you want to "
                   "change that name?",
                   "Change Name?", Buttons::YesNo, Icon::Question};
    if (host_.dialogs.message(box) == Answer::Yes)
        renameRecord(HelpRow);
}

std::optional<std::string> RecordCommands::checkedName(const std::string& typed) {
    std::string name = trimmed(typed);
    if (name.size() > kMaxRecordNameLength)
        return std::nullopt;
    return name;
}

void RecordCommands::renameRecord(int HelpRow) {
    const std::string proposed = nameInRecordCell(host_.grid.CurrentRecordName);
    for (;;) {
        const std::optional<std::string> typed = host_.dialogs.input(
            {"Enter the name you want to use for this record, up to 20 characters.",
             "Enter Name for Record", proposed});
        if (!typed || typed->empty())
            return;
        if (const std::optional<std::string> name = checkedName(*typed)) {
            applyName(HelpRow, *name);
            return;
        }
        host_.dialogs.show(kNameTooLong);
    }
}

void RecordCommands::applyName(int HelpRow, const std::string& name) {
    if (!isRecordRow(HelpRow))
        return;
    // The comment box may still show the record clicked before this one: the
    // name goes in front of this record's own comment.
    const std::string text = name + "\r\n" + host_.records.comment(HelpRow);
    host_.grid.selectSingleRow(HelpRow);
    CommentEditing editing = commentEditing();
    editing.recordCommentChanged(text);
    editing.recordCommentLostFocus();
    // The rebuilt grid starts on row 1, but the box goes on showing this
    // record's comment: what is typed there next must not land on record 1.
    host_.grid.selectSingleRow(HelpRow);
}

} // namespace lt
