#include "ui/records_grid_view.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "records/adjust_grid.h"
#include "ui/grid_column_fit.h"
#include "ui/twips.h"

namespace lt::ui {

RecordsGridView::RecordsGridView(Program& program, QWidget* parent)
    : QTableView(parent), program_(program), model_(program.grid) {
    setObjectName(QStringLiteral("RecordsGrid"));
    setModel(&model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    // Narrow columns clip their text, as a plain grid does.
    setTextElideMode(Qt::ElideNone);
    // Record names are fitted to the record column less 100 twips: the cells
    // keep to a pixel of margin so that a fitted name shows whole.
    setStyleSheet(QStringLiteral("QTableView::item { padding: 0px 0px 0px 1px; }"));
    verticalHeader()->hide();
    // Fixed row heights keep 10,000 rows as cheap as 10.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(1);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RecordsGridView::selectionMoved);
}

void RecordsGridView::refresh() {
    syncing_ = true;
    model_.reloadIfChanged();
    // Room for two lines of caption, whatever the font.
    const int twoLines =
        kCaptionLines * horizontalHeader()->fontMetrics().lineSpacing() + 2 * headerMargin() + 2;
    horizontalHeader()->setFixedHeight(
        std::max(toPixels(program_.grid.captionRowHeight), twoLines));
    showWidths();
    showSelection();
    syncing_ = false;
}

int RecordsGridView::headerMargin() const {
    return style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
}

void RecordsGridView::showWidths() {
    const GridModel& grid = program_.grid;
    if (grid.revision() != measuredRevision_) {
        cellWidths_ = widestCellWidths(grid, fontMetrics());
        measuredRevision_ = grid.revision();
    }
    const QFontMetrics captionMetrics = horizontalHeader()->fontMetrics();
    const int captionMargin = 2 * headerMargin() + 2;
    // The item's text margins, its padding and the grid line, and a pixel
    // for the kerning the cell measure leaves out.
    const int cellMargin =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 3;
    for (int col = 0; col < grid.cols(); ++col) {
        const int twips = grid.colWidth(col);
        // A 5-twip column is thinner than a pixel: the choice hides it.
        const bool hidden = twips <= kHiddenColumnWidth;
        setColumnHidden(col, hidden);
        if (hidden)
            continue;
        // A column squeezed below its caption or its values ("All Data" in a
        // small window) shows them whole; the grid scrolls sideways instead.
        const QString caption = model_.headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
        const int cells = col < static_cast<int>(cellWidths_.size())
                              ? cellWidths_[static_cast<std::size_t>(col)] + cellMargin
                              : 0;
        setColumnWidth(
            col, std::max({toPixels(twips),
                           captionTextWidth(captionMetrics, caption) + captionMargin, cells}));
    }
}

int RecordsGridView::twipsAt(int x) const {
    // In the grid's own twips: a column shown wider than the grid made it
    // still spans its own width, so that a click lands in the same column.
    const int col = columnAt(x);
    if (col < 0)
        return toTwips(x);
    // Each column before it also counts its grid line, as the record
    // commands measure their targets.
    int twips = 0;
    for (int c = 0; c < col; ++c)
        twips += program_.grid.colWidth(c) + kGridLineTwips;
    const int left = columnViewportPosition(col);
    const double within = static_cast<double>(x - left) / std::max(1, columnWidth(col));
    return twips + static_cast<int>(within * program_.grid.colWidth(col));
}

void RecordsGridView::showSelection() {
    const GridModel& grid = program_.grid;
    const int first = std::min(grid.currentRow, grid.selEndRow) - 1;
    const int last = std::max(grid.currentRow, grid.selEndRow) - 1;
    if (first < 0 || last >= model_.rowCount()) {
        clearSelection();
        return;
    }
    const QItemSelection rows(model_.index(first, 0), model_.index(last, model_.columnCount() - 1));
    selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    selectionModel()->setCurrentIndex(model_.index(grid.selEndRow - 1, 0),
                                      QItemSelectionModel::NoUpdate);
}

void RecordsGridView::selectionMoved() {
    if (syncing_)
        return;
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    int low = rows.front().row();
    int high = low;
    for (const QModelIndex& index : rows) {
        low = std::min(low, index.row());
        high = std::max(high, index.row());
    }
    // The selection starts where it was anchored and ends at the current row.
    const int end = currentIndex().isValid() ? currentIndex().row() : high;
    const int start = end == low ? high : low;
    program_.gridSelectionChanged(start + 1, end + 1);
}

void RecordsGridView::mousePressEvent(QMouseEvent* event) {
    const MouseButton button = event->button() == Qt::RightButton    ? MouseButton::Right
                               : event->button() == Qt::MiddleButton ? MouseButton::Middle
                                                                     : MouseButton::Left;
    const bool ctrlAlone = event->modifiers() == Qt::ControlModifier;
    program_.gridMousePressed(button, ctrlAlone, twipsAt(qRound(event->position().x())));
    if (button == MouseButton::Right) {
        emit programChanged();
        return; // the right button has no command; the selection stays
    }
    QTableView::mousePressEvent(event);
    // The click is taken with its press. Leaving the comment box refills the
    // grid, which lets pending events run before this press is handled: a
    // release queued with it would be handled first, and a click that waited
    // for its release would be lost, leaving the comment box empty.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid())
        rowClicked(index);
}

QItemSelectionModel::SelectionFlags RecordsGridView::selectionCommand(const QModelIndex& index,
                                                                      const QEvent* event) const {
    // Ctrl with a click picks a record command's target; it never adds rows.
    if (const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
        mouse && mouse->modifiers() == Qt::ControlModifier)
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return QTableView::selectionCommand(index, event);
}

void RecordsGridView::rowClicked(const QModelIndex& index) {
    program_.GridClick(index.row() + 1);
    emit programChanged();
}

} // namespace lt::ui
