/*
 * Rebuilds the records grid from the record table: resize, clear, empty the record comment box
 * with FillingGrid raised, write the captions and the record rows, reselect, mark the baseline and
 * recompute stale compression ratios. Each step runs through one ErrorTrap, so a step that throws
 * is skipped, the later steps still run, and only the first error is shown.
 */
#include "records/fill_grid.h"

#include <exception>

#include "core/format_pattern.h"
#include "core/lenient_parse.h"
#include "core/number_text.h"
#include "records/grid_columns.h"
#include "records/record_name.h"

namespace lt {

namespace {

// Shows the first error of one call; a failing step is skipped and the rebuild goes on.
class ErrorTrap {
  public:
    explicit ErrorTrap(Dialogs& dialogs) : dialogs_(dialogs) {}

    // Only exceptions derived from std::exception are caught; anything else leaves FillGrid.
    template <typename Step> void run(Step&& step) {
        try {
            step();
        } catch (const std::exception& error) {
            report(error.what());
        }
    }

  private:
    void report(const std::string& description) {
        // Later errors of the same fill are dropped, so one bad column over many rows gives one
        // message, not one per cell.
        if (shown_)
            return;
        shown_ = true;
        dialogs_.show("FillGridEr:  " + description);
    }
    Dialogs& dialogs_;
    bool shown_ = false;
};

double fieldValue(const CamRecord& record, int f) {
    return parseNumber(record.fields[static_cast<std::size_t>(f)]);
}

std::string twoDecimals(double value) {
    return formatNumber(value, "###0.00");
}

// Field shown by each column of 1 to 27; -1 for the computed ones.
constexpr int kFieldOfColumn[28] = {-1, 1,  2,  -1, 3,  4,  5,  6,  7,  -1, 11, 15, -1, 19,
                                    23, 27, 28, 29, 30, 31, 32, 33, 34, 0,  39, 40, 41, 42};

bool blankAfterTrim(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

void fillRecordRows(FillGridContext& context, ErrorTrap& trap) {
    GridModel& grid = context.grid;
    const RecordTable& records = context.records;
    for (int r = 1; r <= records.NumCamRecords(); ++r) {
        const CamRecord& record = records.record(r);
        trap.run([&] {
            // The cell holds the bare number while the name is looked up; with a comment it ends
            // as the number, a space and the name, and CurrentRecordName ends as the name of the
            // last record with a comment.
            std::string cell = trimmedNumberText(r);
            const std::string& comment = records.comment(r);
            if (!comment.empty()) {
                grid.setCell(r, kGridRecordColumn, cell);
                const std::string name = FindCamNameFromComments(comment, cell, context.measure);
                cell += " " + name;
                grid.CurrentRecordName = name;
            }
            grid.setCell(r, kGridRecordColumn, std::move(cell));
        });
        // Each cell runs as its own step, so a throw in one cell leaves the rest of the row
        // filled.
        for (int col = 1; col <= grid.GridLastCol; ++col)
            trap.run([&] { grid.setCell(r, col, outOfRangeChecked(gridCellText(record, col))); });
    }
}

void findStaleCompRatios(FillGridContext& context) {
    const GridModel& grid = context.grid;
    for (int r = 1; r <= context.records.NumCamRecords(); ++r) {
        const std::string& profile = grid.cell(r, kGridProfileColumn);
        // Only rows whose profile cell contains "CP" count; the first of them with a blank ratio
        // cell that is not in the unfound set flags the table and ends the scan.
        if (blankAfterTrim(profile) || profile.find("CP") == std::string::npos)
            continue;
        const bool unfound = context.unfound &&
                             context.unfound->contains(context.records.record(r), context.settings);
        if (blankAfterTrim(grid.cell(r, kGridCompRatioColumn)) && !unfound) {
            context.CompRatiosStale = 1;
            return;
        }
    }
}

} // namespace

std::string gridCellText(const CamRecord& record, int col) {
    switch (col) {
    // Example: fields 3 = "108" and 4 = "112" give (108 + 112) * 0.5 = "110.00".
    case 3:
        return twoDecimals((fieldValue(record, 3) + fieldValue(record, 4)) * 0.5);
    // Example: fields 11 = 20 and 15 = 50 give 20 + 50 + 180 = "250.00".
    case 9:
        return twoDecimals(fieldValue(record, 11) + fieldValue(record, 15) + 180);
    case 12:
        return twoDecimals(fieldValue(record, 19) + fieldValue(record, 23) + 180);
    default:
        // Other columns copy a field unchanged through kFieldOfColumn, so column 23 shows field 0;
        // column 0 and columns past 27 give empty text.
        if (col < 1 || col > 27)
            return {};
        return record.fields[static_cast<std::size_t>(kFieldOfColumn[col])];
    }
}

std::string outOfRangeChecked(std::string text) {
    const double value = parseNumber(text);
    // The bounds themselves pass: 1000 stays as it is, while 1000.5 shows "~".
    return value < -200 || value > 1000 ? std::string("~") : text;
}

void FillGrid(FillGridContext& context) {
    GridModel& grid = context.grid;
    const bool compRatio = isOn(context.settings.FindCompRatio);
    ErrorTrap trap(context.dialogs);

    trap.run([&] {
        // Row 0 holds the captions, rows 1 to N the records, plus one empty last row, hence + 2;
        // the column count is left unchanged.
        grid.setSize(context.records.NumCamRecords() + 2, grid.cols());
        grid.captionRowHeight = kGridCaptionRowHeight;
    });
    trap.run([&] { grid.clearCells(); });
    trap.run([&] {
        grid.selectSingleRow(grid.currentRow);
        grid.FillingGrid = 1;
        context.boxes.recordText.clear();
        context.events.processEvents();
        grid.FillingGrid = 0;
    });
    trap.run([&] {
        // Captions 25 to 27 are written only with compression ratios on; on a 25-column grid
        // setCell ignores them.
        const int lastCaption = compRatio ? 27 : 24;
        for (int col = 0; col <= lastCaption; ++col)
            grid.setCell(0, col, std::string(gridCaption(col)));
    });
    fillRecordRows(context, trap);
    trap.run([&] {
        if (grid.currentRow >= 1)
            grid.selectSingleRow(1);
    });
    trap.run([&] {
        if (!context.settings.BaselineProfileFile.empty() && context.markBaseline)
            context.markBaseline();
    });
    trap.run([&] {
        if (!compRatio)
            return;
        findStaleCompRatios(context);
        if (context.CompRatiosStale == 1 && context.recomputeCompRatios) {
            context.recomputeCompRatios();
            context.CompRatiosStale = 0;
        }
    });
}

} // namespace lt
