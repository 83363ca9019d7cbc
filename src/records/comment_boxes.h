// The two comment boxes above the records grid: the selected record's comment
// (its first line is the record's name) and the whole data file's comment.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "records/grid_model.h"
#include "records/record_table.h"

namespace lt {

struct CommentBoxes {
    std::string recordText; // what the record comment box shows
};

// The box handlers; fillGrid rebuilds the grid.
struct CommentEditing {
    CommentBoxes& boxes;
    GridModel& grid;
    RecordTable& records;
    std::int16_t& DataChanged;
    std::function<void()> fillGrid;

    // The user changed the record comment box.
    void recordCommentChanged(const std::string& text);
    void recordCommentLostFocus();
    void fileCommentChanged(const std::string& text);
    // Shows a record's comment without taking it as an edit.
    void showRecordComment(int row);
};

} // namespace lt
