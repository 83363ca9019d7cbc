#include "ui/qt_dialogs_message_box.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QShowEvent>

#include "ui/qt_dialogs.h"

namespace lt::ui {

namespace {

constexpr QChar kWordJoiner(0x2060);

QMessageBox::Icon qtIcon(Icon icon) {
    switch (icon) {
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSet {
    QList<QMessageBox::StandardButton> buttons;
    QList<Answer> answers;
};

ButtonSet buttonsOf(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return {{QMessageBox::Ok}, {Answer::Ok}};
    case Buttons::OkCancel:
        return {{QMessageBox::Ok, QMessageBox::Cancel}, {Answer::Ok, Answer::Cancel}};
    case Buttons::YesNo:
        return {{QMessageBox::Yes, QMessageBox::No}, {Answer::Yes, Answer::No}};
    case Buttons::YesNoCancel:
        return {{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
                {Answer::Yes, Answer::No, Answer::Cancel}};
    }
    return {{QMessageBox::Ok}, {Answer::Ok}};
}

QLabel* textLabel(QMessageBox& box) {
    return box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

} // namespace

ProgramMessageBox::ProgramMessageBox(const MessageBox& box, QWidget* parent)
    : QMessageBox(parent), buttons_(box.buttons), table_(box.table) {
    const QString title = toQt(box.shownTitle());
    const QString text = toQt(box.text);
    setWindowTitle(title);
    setTextFormat(Qt::PlainText);
    setText(keepNumbersWhole(text));
    setIcon(qtIcon(box.icon));
    const ButtonSet set = buttonsOf(box.buttons);
    QMessageBox::StandardButtons all;
    for (auto b : set.buttons)
        all |= b;
    setStandardButtons(all);
    const int defaultIndex =
        std::clamp(box.defaultButton, 0, static_cast<int>(set.buttons.size()) - 1);
    setDefaultButton(set.buttons[defaultIndex]);

    // The message box sizes itself from its layout's minimum width. A short
    // box would have its title cut short in the title bar: a spacer under
    // the text keeps it wide enough, and leaves the text free to wrap.
    QFont titleFont = font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(title) + kTitleBarExtraPixels;
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    QLabel* label = textLabel(*this);
    if (!table_ || !label)
        return;
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(label->font().pointSizeF());
    label->setFont(fixed);
    const QFontMetrics metrics(fixed);
    int width = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        width = std::max(width, metrics.horizontalAdvance(line) + 1);
    label->setMinimumWidth(width);
}

void ProgramMessageBox::showEvent(QShowEvent* event) {
    // The message box wraps its text to a share of the screen's width; a
    // table keeps its lines whole, wider than that if it must.
    QMessageBox::showEvent(event);
    QLabel* label = textLabel(*this);
    if (!table_ || !label || !layout())
        return;
    label->setWordWrap(false);
    layout()->activate();
    const QSize unwrapped = layout()->totalMinimumSize();
    setFixedSize(std::max(unwrapped.width(), width()), unwrapped.height());
}

Answer ProgramMessageBox::answer(int result) const {
    const ButtonSet set = buttonsOf(buttons_);
    for (qsizetype i = 0; i < set.buttons.size(); ++i)
        if (result == set.buttons[i])
            return set.answers[i];
    // Closing the box counts as its cancel button, or its only button.
    return buttons_ == Buttons::YesNo ? Answer::No : set.answers.back();
}

QString keepNumbersWhole(const QString& text) {
    // A word joiner after a point or sign that starts a number.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        out += c;
        const bool startsNumber =
            (c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('+')) &&
            i + 1 < text.size() && text[i + 1].isDigit() &&
            (i == 0 || !text[i - 1].isLetterOrNumber());
        if (startsNumber)
            out += kWordJoiner;
    }
    return out;
}

} // namespace lt::ui
