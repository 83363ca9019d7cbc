// The records grid on screen: a table view over the grid model that passes
// presses, clicks and selections back to the program and shows its widths
// and selection.
#pragma once

#include <QTableView>

#include "shell/program.h"
#include "ui/grid_table_model.h"

namespace lt::ui {

class RecordsGridView : public QTableView {
    Q_OBJECT

  public:
    RecordsGridView(Program& program, QWidget* parent = nullptr);

    // Shows the grid model's cells, widths and selection.
    void refresh();
    GridTableModel& tableModel() { return model_; }

  signals:
    void programChanged();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

  private:
    void showWidths();
    int headerMargin() const;
    // A pixel position on the grid in the twips of the grid's column widths.
    int twipsAt(int x) const;
    void showSelection();
    void selectionMoved();
    void rowClicked(const QModelIndex& index);

    Program& program_;
    GridTableModel model_;
    bool syncing_ = false;
    // The widest cell of each column, measured once per change of the grid.
    std::vector<int> cellWidths_;
    std::uint64_t measuredRevision_ = ~std::uint64_t{0};
};

} // namespace lt::ui
