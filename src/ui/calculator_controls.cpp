/*
 * Builds the calculator window's widgets from a CalculatorModel and later pushes the model's
 * changes into them. buildCalculatorControls lays out a left column (note box, two input groups,
 * outputs, storage radio buttons, button row and footer) beside a fixed-pitch text table, and
 * stores every widget in a CalculatorControls. showCalculatorModel then sets the visibility, texts
 * and selections from a model. Inputs are numbered from 1 to kCalcInputCount, so index 0 of the
 * caption, choice and edit arrays is never filled here. Widgets get object names such as "input3"
 * or "choice3".
 */
#include "ui/calculator_controls.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/qt_dialogs.h"

namespace lt::ui {

namespace {

// The table's heading is 56 characters; its lines grow past that only when
// a value is longer than its column.
constexpr int kTableColumns = 58;
constexpr int kTableRows = 15;
constexpr int kInputWidthChars = 12;

// A sunken panel label with a 3 px margin, used for the captions, the output names and the output
// values.
QLabel* panel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMargin(3);
    return label;
}

// Sets the object name and returns the same pointer, so that building and naming a widget fit in
// one expression.
template <typename W> W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

QWidget* buildInputRow(CalculatorControls& c, const CalcInputControl& in, int k, QWidget* box,
                       QGridLayout& grid, int row) {
    // Each row puts the caption in column 0 and the control in column 1. A row gets either a list
    // or a line edit, so only one of the choices and edits slots is set for index k.
    c.captions[static_cast<std::size_t>(k)] =
        named(panel(toQt(in.caption), box), QStringLiteral("caption%1").arg(k));
    grid.addWidget(c.captions[static_cast<std::size_t>(k)], row, 0);
    QWidget* control = nullptr;
    if (in.choice) {
        auto* list = named(new QComboBox(box), QStringLiteral("choice%1").arg(k));
        for (const std::string& choice : in.choices)
            list->addItem(toQt(choice));
        // A Yes/No list needs no more room than its words.
        if (!in.choices.empty() && in.choices.front() == "Yes")
            list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        c.choices[static_cast<std::size_t>(k)] = list;
        control = list;
    } else {
        auto* edit = named(new QLineEdit(box), QStringLiteral("input%1").arg(k));
        // The minimum width is twelve widths of the digit 0 in the edit's own font.
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) *
                              kInputWidthChars);
        c.edits[static_cast<std::size_t>(k)] = edit;
        control = edit;
    }
    grid.addWidget(control, row, 1);
    return control;
}

void buildGroups(CalculatorControls& c, QWidget& window, const CalculatorModel& m,
                 QVBoxLayout& column) {
    std::array<QGridLayout*, 2> grids{};
    std::array<int, 2> rows{};
    for (std::size_t g = 0; g < c.groups.size(); ++g) {
        c.groups[g] = named(new QGroupBox(toQt(m.groups[g].caption), &window),
                            QStringLiteral("group%1").arg(g + 1));
        grids[g] = new QGridLayout(c.groups[g]);
        // Column 1, which holds the controls, takes the extra width, while the caption column
        // keeps its natural width.
        grids[g]->setColumnStretch(1, 1);
        column.addWidget(c.groups[g]);
    }
    // Inputs in file order: the tab order follows them across both groups.
    QWidget* previous = nullptr;
    for (int k = 1; k <= kCalcInputCount; ++k) {
        const CalcInputControl& in = m.inputs[static_cast<std::size_t>(k)];
        // Group 1 goes into the second box, and any other group value, 0 included, goes into the
        // first.
        const std::size_t g = in.group == 1 ? 1 : 0;
        // Each group keeps its own row counter, so its rows stay contiguous even when the inputs
        // alternate between the groups.
        QWidget* control = buildInputRow(c, in, k, c.groups[g], *grids[g], rows[g]++);
        // The tab order is chained in input-number order, so Tab moves between the groups as the
        // inputs do.
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

// Every caption and output name as wide as the widest, so the boxes line up.
void alignCaptions(const CalculatorControls& c) {
    // Starts at captions[1], because captions[0] is never built.
    std::vector<QLabel*> labels(c.captions.begin() + 1, c.captions.end());
    labels.insert(labels.end(), c.outputNames.begin(), c.outputNames.end());
    int widest = 0;
    for (QLabel* label : labels)
        widest = std::max(widest, label->sizeHint().width());
    // This is only a minimum width, so a label can still grow beyond it.
    for (QLabel* label : labels)
        label->setMinimumWidth(widest);
}

void buildOutputs(CalculatorControls& c, QWidget& window, const CalculatorModel& m,
                  QVBoxLayout& column) {
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    // Outputs are numbered from 0, unlike the inputs.
    for (int k = 0; k < kCalcOutputCount; ++k) {
        c.outputNames[static_cast<std::size_t>(k)] =
            named(panel(toQt(m.outputs[static_cast<std::size_t>(k)].name), &window),
                  QStringLiteral("outputName%1").arg(k));
        c.outputValues[static_cast<std::size_t>(k)] =
            named(panel(QString(), &window), QStringLiteral("output%1").arg(k));
        grid->addWidget(c.outputNames[static_cast<std::size_t>(k)], k, 0);
        grid->addWidget(c.outputValues[static_cast<std::size_t>(k)], k, 1);
    }
    column.addLayout(grid);
}

void buildButtons(CalculatorControls& c, QWidget& window, QVBoxLayout& column) {
    c.storedInLogger = named(new QRadioButton(QStringLiteral("Stored in Logger"), &window),
                             QStringLiteral("storedInLogger"));
    c.storedInComputer = named(new QRadioButton(QStringLiteral("Stored in This Computer"), &window),
                               QStringLiteral("storedInComputer"));
    column.addWidget(c.storedInLogger);
    column.addWidget(c.storedInComputer);
    c.buttons = new QWidget(&window);
    auto* row = new QHBoxLayout(c.buttons);
    // Zero margins let the button row line up with the other widgets in the column.
    row->setContentsMargins(0, 0, 0, 0);
    // The action button gets no text here; showCalculatorModel sets it from actionCaption.
    c.action = named(new QPushButton(c.buttons), QStringLiteral("action"));
    c.help = named(new QPushButton(QStringLiteral("Help"), c.buttons), QStringLiteral("help"));
    c.cancel =
        named(new QPushButton(QStringLiteral("Cancel"), c.buttons), QStringLiteral("cancel"));
    c.print = named(new QPushButton(QStringLiteral("Print"), c.buttons), QStringLiteral("print"));
    for (QPushButton* b : {c.action, c.help, c.cancel, c.print}) {
        // Enter moves between the inputs; it must not press a button.
        b->setAutoDefault(false);
        row->addWidget(b);
    }
    column.addWidget(c.buttons);
    c.footer = named(new QLabel(&window), QStringLiteral("footer"));
    column.addWidget(c.footer);
}

QPlainTextEdit* buildTable(QWidget& window) {
    auto* table = named(new QPlainTextEdit(&window), QStringLiteral("table"));
    table->setReadOnly(true);
    // With no focus, Tab skips the table.
    table->setFocusPolicy(Qt::NoFocus);
    table->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setStyleHint(QFont::TypeWriter);
    table->setFont(fixed);
    const QFontMetrics metrics(fixed);
    // The width is 58 'M' advances plus the frame on both sides plus 8 px, and the height is 15
    // line spacings plus the same frame and padding.
    table->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('M')) * kTableColumns +
                              2 * table->frameWidth() + 8,
                          metrics.lineSpacing() * kTableRows + 2 * table->frameWidth() + 8);
    return table;
}

} // namespace

QWidget* CalculatorControls::input(int index) const {
    const auto k = static_cast<std::size_t>(index);
    // Returns the list when one was built for this index and otherwise the line edit. The index
    // must lie within the arrays.
    return choices[k] ? static_cast<QWidget*>(choices[k]) : edits[k];
}

CalculatorControls buildCalculatorControls(QWidget& window, const CalculatorModel& m) {
    CalculatorControls c;
    // The root layout is installed on window, so window must not already have a layout.
    auto* root = new QHBoxLayout(&window);
    auto* column = new QVBoxLayout;
    root->addLayout(column);
    c.note = named(new QGroupBox(toQt(m.noteCaption), &window), QStringLiteral("note"));
    auto* noteLayout = new QVBoxLayout(c.note);
    c.noteText = new QLabel(toQt(m.noteText), c.note);
    c.noteText->setWordWrap(true);
    // The note keeps at least noteLines lines of height even when its text is shorter.
    c.noteText->setMinimumHeight(c.noteText->fontMetrics().lineSpacing() * m.noteLines);
    noteLayout->addWidget(c.noteText);
    column->addWidget(c.note);
    buildGroups(c, window, m, *column);
    buildOutputs(c, window, m, *column);
    // The stretch pushes the radio buttons, the button row and the footer to the bottom of the
    // column.
    column->addStretch(1);
    buildButtons(c, window, *column);
    c.table = buildTable(window);
    // With stretch factor 1, the table takes the extra horizontal width.
    root->addWidget(c.table, 1);
    // Alignment runs last, once every caption and output name exists.
    alignCaptions(c);
    return c;
}

void showCalculatorModel(const CalculatorControls& c, const CalculatorModel& m) {
    c.note->setVisible(m.noteVisible);
    for (std::size_t g = 0; g < c.groups.size(); ++g) {
        c.groups[g]->setTitle(toQt(m.groups[g].caption));
        c.groups[g]->setVisible(m.groups[g].visible);
    }
    for (int k = 1; k <= kCalcInputCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const CalcInputControl& in = m.inputs[i];
        c.captions[i]->setVisible(in.visible);
        QWidget* control = c.input(k);
        control->setVisible(in.visible);
        control->setEnabled(in.enabled);
        // The selection and text are set only when they differ, so unchanged values do not emit
        // change signals or move a line edit's cursor.
        if (c.choices[i] && c.choices[i]->currentIndex() != in.selected)
            c.choices[i]->setCurrentIndex(in.selected);
        if (c.edits[i] && c.edits[i]->text() != toQt(in.text))
            c.edits[i]->setText(toQt(in.text));
    }
    // The loop runs over the widgets, so m.outputs must have at least as many entries as there are
    // output widgets.
    for (std::size_t k = 0; k < c.outputValues.size(); ++k) {
        c.outputNames[k]->setText(toQt(m.outputs[k].name));
        c.outputValues[k]->setText(toQt(m.outputs[k].value));
        c.outputNames[k]->setVisible(m.outputs[k].visible);
        c.outputValues[k]->setVisible(m.outputs[k].visible);
    }
    c.storedInLogger->setVisible(m.storedOptionsVisible);
    c.storedInComputer->setVisible(m.storedOptionsVisible);
    c.storedInLogger->setChecked(m.storedInLogger);
    // Both radio buttons come from one flag, so exactly one of them is checked.
    c.storedInComputer->setChecked(!m.storedInLogger);
    c.table->setVisible(m.tableVisible);
    QStringList lines;
    for (const std::string& line : m.tableLines)
        lines << toQt(line);
    // The table text is replaced only when the joined lines differ, because setPlainText would
    // otherwise reset the view on every call.
    if (c.table->toPlainText() != lines.join(QLatin1Char('\n')))
        c.table->setPlainText(lines.join(QLatin1Char('\n')));
    c.action->setText(toQt(m.actionCaption));
    c.buttons->setVisible(m.buttonsVisible);
    QStringList footer;
    for (const std::string& line : m.footerLines)
        footer << toQt(line);
    c.footer->setText(footer.join(QLatin1Char('\n')));
    // With no footer lines, the footer is hidden rather than shown empty.
    c.footer->setVisible(!m.footerLines.empty());
}

} // namespace lt::ui
