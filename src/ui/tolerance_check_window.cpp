/*
 * A dialog that deletes itself when closed; it runs a check supplied by the caller at the
 * tolerance in its spin box and lays out the result. recheck calls the check. When a result comes
 * back, show fills one table row per lift window and a last whole-lobe row for intake and exhaust,
 * along with the closest-match line and one verdict line per lobe. The constructor runs the first
 * check itself, and the Check button repeats it at the current tolerance. An empty result leaves
 * the values from the last check on screen.
 */
#include "ui/tolerance_check_window.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lt::ui {

namespace {

QString inches(const std::optional<double>& value) {
    // Four decimals of inches; a window with no value shows a dash.
    return value ? QString::number(*value, 'f', 4) : QStringLiteral("-");
}

QString windowCaption(int k) {
    const std::optional<double> top = windowTop(k);
    const QString bottom = QString::number(windowBottom(k), 'f', 3);
    // A window with no top is the open-ended last one and reads "bottom and up"; the others read
    // "bottom - top", each to three decimals.
    return top ? bottom + QStringLiteral(" - ") + QString::number(*top, 'f', 3)
               : bottom + QStringLiteral(" and up");
}

} // namespace

ToleranceCheckWindow::ToleranceCheckWindow(double tolerance, Check check, QWidget* parent)
    : QDialog(parent), check_(std::move(check)), tolerance_(new QDoubleSpinBox(this)),
      match_(new QLabel(this)), table_(new QTableWidget(kToleranceWindows + 1, 2, this)),
      intake_(new QLabel(this)), exhaust_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Tolerance Check"));
    // The window deletes itself when it is closed, so a caller must not use its pointer after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    tolerance_->setDecimals(4);
    // The spin box holds any starting tolerance within 0.0001 to 0.9999 inches.
    tolerance_->setRange(0.0001, 0.9999);
    tolerance_->setSingleStep(0.0005);
    tolerance_->setSuffix(QStringLiteral(" in"));
    tolerance_->setValue(tolerance);

    table_->setHorizontalHeaderLabels({QStringLiteral("Intake"), QStringLiteral("Exhaust")});
    QStringList rows;
    for (int k = 0; k < kToleranceWindows; ++k)
        rows << windowCaption(k);
    rows << QStringLiteral("Whole lobe");
    table_->setVerticalHeaderLabels(rows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Tall enough for the header, every row at the default height and both frame edges, so that no
    // row has to be scrolled into view.
    table_->setMinimumHeight(table_->horizontalHeader()->height() +
                             (kToleranceWindows + 1) *
                                 table_->verticalHeader()->defaultSectionSize() +
                             2 * table_->frameWidth());

    auto* checkButton = new QPushButton(QStringLiteral("Check"), this);
    auto* closeButton = new QPushButton(QStringLiteral("Close"), this);
    checkButton->setDefault(true);
    connect(checkButton, &QPushButton::clicked, this, &ToleranceCheckWindow::recheck);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Tolerance (cam lift):"), tolerance_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(checkButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(match_);
    layout->addWidget(new QLabel(QStringLiteral("Largest difference, record - baseline, by "
                                                "baseline lift:"),
                                 this));
    layout->addWidget(table_);
    layout->addWidget(intake_);
    layout->addWidget(exhaust_);
    layout->addLayout(buttons);
    // The width is set to 420 pixels; the height is whatever the layout asks for.
    resize(420, sizeHint().height());
    recheck();
}

void ToleranceCheckWindow::recheck() {
    if (const std::optional<ToleranceCheck> check = check_(tolerance_->value()))
        show(*check);
}

void ToleranceCheckWindow::show(const ToleranceCheck& check) {
    // matchWord turns the sign of the shift into a word, and the degrees are shown without the
    // sign.
    match_->setText(QStringLiteral("Closest match applied: %1 %2 deg")
                        .arg(QString::fromStdString(matchWord(check.match.shift)))
                        .arg(std::abs(check.match.shift)));
    for (int k = 0; k <= kToleranceWindows; ++k) {
        const auto K = static_cast<std::size_t>(k);
        // The index one past the last window is the whole-lobe row.
        const bool whole = k == kToleranceWindows;
        // setItem takes ownership of each new item and replaces the item left by the previous
        // check.
        table_->setItem(
            k, 0,
            new QTableWidgetItem(inches(whole ? check.intake.wholeLobe : check.intake.windows[K])));
        table_->setItem(k, 1,
                        new QTableWidgetItem(
                            inches(whole ? check.exhaust.wholeLobe : check.exhaust.windows[K])));
    }
    intake_->setText(QString::fromLatin1(toleranceVerdict(true, check).c_str()));
    exhaust_->setText(QString::fromLatin1(toleranceVerdict(false, check).c_str()));
}

QString ToleranceCheckWindow::verdict(bool intake) const {
    return (intake ? intake_ : exhaust_)->text();
}

} // namespace lt::ui
