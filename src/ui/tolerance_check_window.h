// Analysis > "Tolerance Check": the tolerance to check against, the largest
// lift difference in each window and over the whole lobe, and a pass or fail
// line per lobe. Each tolerance set checks the graphed record again.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "analysis/tolerance_check.h"

class QDoubleSpinBox;
class QLabel;
class QTableWidget;

namespace lt::ui {

class ToleranceCheckWindow : public QDialog {
  public:
    using Check = std::function<std::optional<ToleranceCheck>(double tolerance)>;
    ToleranceCheckWindow(double tolerance, Check check, QWidget* parent);

    // Checks again with the tolerance in the box.
    void recheck();
    QDoubleSpinBox& toleranceBox() { return *tolerance_; }
    QTableWidget& table() { return *table_; }
    QString verdict(bool intake) const;

  private:
    void show(const ToleranceCheck& check);

    Check check_;
    QDoubleSpinBox* tolerance_;
    QLabel* match_;
    QTableWidget* table_;
    QLabel* intake_;
    QLabel* exhaust_;
};

} // namespace lt::ui
