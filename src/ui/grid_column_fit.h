// How wide a grid column must be to show its caption (wrapped on the caption
// row's two lines) and its cells whole.
#pragma once

#include <QFontMetrics>
#include <QString>
#include <vector>

#include "records/grid_model.h"

namespace lt::ui {

inline constexpr int kCaptionLines = 2;

// The narrowest text width that holds the caption on at most two lines.
int captionTextWidth(const QFontMetrics& metrics, const QString& caption);

// The widest record cell of each column, in pixels. Thousands of rows are
// measured at each refill: each character's advance is looked up once.
std::vector<int> widestCellWidths(const GridModel& grid, const QFontMetrics& metrics);

} // namespace lt::ui
