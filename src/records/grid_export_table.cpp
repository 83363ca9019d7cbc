/*
 * Turns the records grid into fixed-width text lines and CSV rows. Both take only the columns 0 to
 * 24 that are wider than 10 twips, so narrow or zero-width columns drop out.
 */
#include "records/grid_export_table.h"

#include <algorithm>

#include "core/blank_trim.h"
#include "core/csv_text.h"
#include "records/grid_columns.h"

namespace lt {

namespace {
constexpr int kVisibleAboveTwips = 10;

bool exported(const GridModel& grid, int col) {
    return grid.colWidth(col) > kVisibleAboveTwips;
}

// Columns 25 to 27 are never exported, and a grid with fewer columns stops at its own last column.
int lastExportedColumn(const GridModel& grid) {
    return std::min(kGridProfileColumn, grid.cols() - 1);
}
} // namespace

int exportColumnWidth(int col) {
    if (col == 0)
        return 20;
    if (col <= 2)
        return 10;
    if (col <= 12)
        return 9;
    if (col <= 19)
        return 8;
    if (col <= 21)
        return 10;
    if (col == 22)
        return 6;
    if (col == 23)
        return 17;
    return 11;
}

// Example: 12 exported columns give 0, so column 0 stays 20 characters wide; 8 give +1, and 21
// give -1.
int exportWidthAdjustment(const GridModel& grid) {
    int k = 0;
    for (int col = 0; col <= lastExportedColumn(grid); ++col)
        if (exported(grid, col))
            ++k;
    return k <= 9 ? 1 : (k <= 20 ? 0 : -1);
}

std::vector<std::string> gridExportLines(const GridModel& grid) {
    const int a = exportWidthAdjustment(grid);
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(grid.rows()));
    for (int row = 0; row < grid.rows(); ++row) {
        std::string line;
        for (int col = 0; col <= lastExportedColumn(grid); ++col) {
            if (!exported(grid, col))
                continue;
            const std::size_t width = static_cast<std::size_t>(exportColumnWidth(col) + a);
            // Example: width 9 and the text "1234567890" give "12345678" plus one blank.
            std::string text = grid.cell(row, col);
            // Always one blank between columns.
            if (text.size() > width - 1)
                text.resize(width - 1);
            text.resize(width, ' ');
            line += text;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string gridExportCsv(const GridModel& grid) {
    std::string text;
    for (int row = 0; row < grid.rows(); ++row) {
        std::vector<std::string> fields;
        // A row counts as blank when every exported cell trims to empty, or when no column is
        // exported; blank rows are left out.
        bool blank = true;
        for (int col = 0; col <= lastExportedColumn(grid); ++col) {
            if (!exported(grid, col))
                continue;
            fields.push_back(trimmed(grid.cell(row, col)));
            blank = blank && fields.back().empty();
        }
        if (!blank)
            text += csvRow(fields);
    }
    return text;
}

} // namespace lt
