/*
 * Measures grid text to fit columns: the narrowest width a caption needs when split at one blank
 * onto two lines, and the widest cell of each record column.
 */
#include "ui/grid_column_fit.h"

#include <algorithm>
#include <array>

namespace lt::ui {

// Tries the whole caption and every split at a blank, keeping the smallest wider half: at 6 px per
// character, "Max Lift Angle" needs 84 px whole but only 48 px split after "Lift".
int captionTextWidth(const QFontMetrics& metrics, const QString& caption) {
    int best = metrics.horizontalAdvance(caption);
    for (qsizetype blank = caption.indexOf(QLatin1Char(' ')); blank >= 0;
         blank = caption.indexOf(QLatin1Char(' '), blank + 1)) {
        const int first = metrics.horizontalAdvance(caption.left(blank));
        const int second = metrics.horizontalAdvance(caption.mid(blank + 1));
        best = std::min(best, std::max(first, second));
    }
    return best;
}

std::vector<int> widestCellWidths(const GridModel& grid, const QFontMetrics& metrics) {
    // A cell's width is the sum of its single-character advances, looked up by byte value.
    std::array<int, 256> advance{};
    for (int c = 0; c < 256; ++c)
        advance[static_cast<std::size_t>(c)] =
            metrics.horizontalAdvance(QChar::fromLatin1(static_cast<char>(c)));
    std::vector<int> widest(static_cast<std::size_t>(std::max(grid.cols(), 0)), 0);
    // Row 0 holds the captions and is skipped.
    for (int row = 1; row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col) {
            int width = 0;
            for (const char c : grid.cell(row, col))
                width += advance[static_cast<unsigned char>(c)];
            int& w = widest[static_cast<std::size_t>(col)];
            w = std::max(w, width);
        }
    return widest;
}

} // namespace lt::ui
