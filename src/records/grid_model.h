// The records grid as the logic sees it: a table of text cells with column
// widths in twips, a selection and the mouse state of the last press. Row 0
// holds the captions; row r shows record r. Windows only show it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lt {

inline constexpr int kGridColumnsWithoutCompRatio = 25;
inline constexpr int kGridColumnsWithCompRatio = 28;
inline constexpr int kGridStartRows = 100;
inline constexpr int kGridCaptionRowHeight = 450;
// A grid line between two columns, in the mouse position the record commands read.
inline constexpr int kGridLineTwips = 12;

class GridModel {
  public:
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    // Keeps the cells of the rows and columns that remain; new cells are empty.
    void setSize(int rows, int cols);

    // Out of range gives an empty text.
    const std::string& cell(int row, int col) const;
    void setCell(int row, int col, std::string text);
    void clearCells();

    int colWidth(int col) const;
    void setColWidth(int col, int twips);

    // Bumped whenever rows, columns, cells or widths change, so a view knows to reload.
    std::uint64_t revision() const { return revision_; }

    int GridLastCol = kGridColumnsWithoutCompRatio - 1;
    int captionRowHeight = kGridCaptionRowHeight;

    // The current row is where the selection starts; selEndRow is where it ends.
    int currentRow = 1;
    int selEndRow = 1;
    void selectSingleRow(int row);
    bool multiRowSelection() const { return selEndRow != currentRow; }
    // Whether the selection spanned several rows when the last click collapsed it.
    bool clickedMultiRowSelection = false;

    // While 1, changes of the record comment box are not taken as edits.
    std::int16_t FillingGrid = 0;
    // Mouse state of the last press (the record commands read it).
    bool GridCtrlDown = false;
    int GridMouseX = 0; // twips from the grid's left edge
    std::string CurrentRecordName;

  private:
    std::size_t index(int row, int col) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
               static_cast<std::size_t>(col);
    }
    bool inside(int row, int col) const {
        return row >= 0 && row < rows_ && col >= 0 && col < cols_;
    }

    int rows_ = 0;
    int cols_ = 0;
    std::vector<std::string> cells_;
    std::vector<int> widths_;
    std::uint64_t revision_ = 0;
};

} // namespace lt
