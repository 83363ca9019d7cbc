// The calculator window's widgets, laid out from a page's model: the note,
// the input groups, the outputs, the template table, the buttons and the
// footer shown while printing.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <array>

#include "records/calculator_model.h"

namespace lt::ui {

struct CalculatorControls {
    QGroupBox* note = nullptr;
    QLabel* noteText = nullptr;
    std::array<QGroupBox*, 2> groups{};
    // Per input: its caption panel and either a text box or a choice list.
    std::array<QLabel*, kCalcInputCount + 1> captions{};
    std::array<QLineEdit*, kCalcInputCount + 1> edits{};
    std::array<QComboBox*, kCalcInputCount + 1> choices{};
    std::array<QLabel*, kCalcOutputCount> outputNames{};
    std::array<QLabel*, kCalcOutputCount> outputValues{};
    QRadioButton* storedInLogger = nullptr;
    QRadioButton* storedInComputer = nullptr;
    QPlainTextEdit* table = nullptr;
    QWidget* buttons = nullptr;
    QPushButton* action = nullptr;
    QPushButton* help = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* print = nullptr;
    QLabel* footer = nullptr;

    // The control that takes the user's input `index` (text box or list).
    QWidget* input(int index) const;
};

// Builds the controls into `window` from the model as it is after opening.
CalculatorControls buildCalculatorControls(QWidget& window, const CalculatorModel& model);
// Shows the model's texts, choices, visibility and enabled marks.
void showCalculatorModel(const CalculatorControls& c, const CalculatorModel& model);

} // namespace lt::ui
