// FillGrid: rebuilds every cell of the records grid from the record table,
// with record names taken from the comments.
#pragma once

#include <cstdint>
#include <functional>

#include "core/host.h"
#include "records/comment_boxes.h"
#include "records/grid_model.h"
#include "records/record_table.h"
#include "records/unfound_comp_ratios.h"
#include "state/settings.h"

namespace lt {

struct FillGridContext {
    GridModel& grid;
    const RecordTable& records;
    const Settings& settings; // FindCompRatio, BaselineProfileFile
    CommentBoxes& boxes;
    std::int16_t& CompRatiosStale;
    Dialogs& dialogs;
    EventPump& events;
    const TextMeasure& measure;
    // Marks the baseline row; set once the record commands are built.
    std::function<void()> markBaseline;
    // Recomputes every record's compression ratio; set once that calculation is built.
    // Without it a stale mark stays for the next fill.
    std::function<void()> recomputeCompRatios;
    // Records whose ratio was not found this run; they are not stale.
    const UnfoundCompRatios* unfound = nullptr;
};

void FillGrid(FillGridContext& context);

// The text a record cell of columns 1 to 27 shows, before the out-of-range rule.
std::string gridCellText(const CamRecord& record, int col);
// Cells whose number reads below -200 or above 1000 show "~".
std::string outOfRangeChecked(std::string text);

} // namespace lt
