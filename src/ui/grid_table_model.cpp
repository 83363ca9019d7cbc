#include "ui/grid_table_model.h"

#include "ui/qt_dialogs.h"

namespace lt::ui {

int GridTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int GridTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    // The grid may be in the middle of a refill (it lets events run); cells
    // past its current end read as empty.
    return toQt(grid_.cell(index.row() + 1, index.column()));
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    // A caption that does not fit one line takes the caption row's second.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter) |
                                   Qt::Alignment(Qt::TextWordWrap));
    if (role != Qt::DisplayRole)
        return {};
    return toQt(grid_.cell(0, section));
}

bool GridTableModel::reloadIfChanged() {
    if (grid_.revision() == shownRevision_)
        return false;
    beginResetModel();
    rows_ = std::max(grid_.rows() - 1, 0);
    cols_ = grid_.cols();
    shownRevision_ = grid_.revision();
    endResetModel();
    return true;
}

} // namespace lt::ui
