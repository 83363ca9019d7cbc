/*
 * Handles the record comment box and the file comment box. Edits are written into the record table
 * and set DataChanged. showRecordComment sets FillingGrid around its write, so the change it
 * causes is not taken as an edit.
 */
#include "records/comment_boxes.h"

#include "records/record_text.h"

namespace lt {

void CommentEditing::recordCommentChanged(const std::string& text) {
    boxes.recordText = text;
    // FillingGrid is 1 while the grid itself fills the box, so that text is shown and not stored.
    if (grid.FillingGrid == 1)
        return;
    // With several rows selected the text belongs to the first of them only.
    grid.selectSingleRow(grid.currentRow);
    const int r = grid.currentRow;
    // A row outside 1 to NumCamRecords keeps the box's text, but no record's comment changes.
    if (r >= 1 && r <= records.NumCamRecords())
        records.comment(r) = safeCommentText(text);
    DataChanged = 1;
}

void CommentEditing::recordCommentLostFocus() {
    if (grid.FillingGrid != 1 && fillGrid)
        fillGrid();
}

void CommentEditing::fileCommentChanged(const std::string& text) {
    records.DataFileComments = safeFileCommentText(text);
    DataChanged = 1;
}

void CommentEditing::showRecordComment(int row) {
    grid.FillingGrid = 1;
    boxes.recordText =
        row >= 1 && row <= records.NumCamRecords() ? records.comment(row) : std::string{};
    grid.FillingGrid = 0;
}

} // namespace lt
