// The records grid's cells for a QTableView, served on demand: grid row 0
// (the captions) is the header, grid row r is table row r - 1.
#pragma once

#include <QAbstractTableModel>

#include "records/grid_model.h"

namespace lt::ui {

class GridTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit GridTableModel(const GridModel& grid, QObject* parent = nullptr)
        : QAbstractTableModel(parent), grid_(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Reloads when the grid changed since the last call; true when it did.
    bool reloadIfChanged();

  private:
    const GridModel& grid_;
    std::uint64_t shownRevision_ = ~std::uint64_t{0};
    int rows_ = 0;
    int cols_ = 0;
};

} // namespace lt::ui
