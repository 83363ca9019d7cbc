/*
 * Stores the grid as one row-major vector of cells plus one width per column. Reads and writes
 * outside the grid are ignored. Every change to size, cells or widths bumps the revision, while
 * selection changes do not.
 */
#include "records/grid_model.h"

#include <algorithm>

namespace lt {

namespace {
const std::string kEmpty;
constexpr int kDefaultColWidth = 1000;
} // namespace

void GridModel::setSize(int rows, int cols) {
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    // An unchanged size returns before the revision bump, so no view reloads.
    if (rows == rows_ && cols == cols_)
        return;
    // A new row length shifts every index, so the kept cells move into a new vector: growing 3 x
    // 25 to 5 x 28 moves cell (2, 24) from index 74 to index 80.
    std::vector<std::string> cells(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
    const int keepRows = std::min(rows, rows_);
    const int keepCols = std::min(cols, cols_);
    for (int r = 0; r < keepRows; ++r)
        for (int c = 0; c < keepCols; ++c)
            cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) +
                  static_cast<std::size_t>(c)] = std::move(cells_[index(r, c)]);
    cells_ = std::move(cells);
    // Existing widths are kept; new columns start at 1000 twips.
    widths_.resize(static_cast<std::size_t>(cols), kDefaultColWidth);
    rows_ = rows;
    cols_ = cols;
    // The current row never points past the last row, as in any grid control.
    const int lastRow = std::max(rows_ - 1, 0);
    currentRow = std::min(currentRow, lastRow);
    selEndRow = std::min(selEndRow, lastRow);
    ++revision_;
}

const std::string& GridModel::cell(int row, int col) const {
    return inside(row, col) ? cells_[index(row, col)] : kEmpty;
}

void GridModel::setCell(int row, int col, std::string text) {
    if (!inside(row, col))
        return;
    cells_[index(row, col)] = std::move(text);
    ++revision_;
}

void GridModel::clearCells() {
    for (std::string& text : cells_)
        text.clear();
    ++revision_;
}

int GridModel::colWidth(int col) const {
    return col >= 0 && col < cols_ ? widths_[static_cast<std::size_t>(col)] : 0;
}

void GridModel::setColWidth(int col, int twips) {
    if (col < 0 || col >= cols_)
        return;
    widths_[static_cast<std::size_t>(col)] = twips;
    ++revision_;
}

void GridModel::selectSingleRow(int row) {
    currentRow = row;
    selEndRow = row;
}

} // namespace lt
