/*
 * A plain-text box with an ever-present vertical scroll bar that wraps lines at its width; it
 * sends each edit as text with CR LF line ends and reports when it loses the focus.
 */
#include "ui/comment_box.h"

#include <QSignalBlocker>

#include "ui/qt_dialogs.h"

namespace lt::ui {

CommentBox::CommentBox(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { emit edited(text()); });
}

void CommentBox::show(const std::string& text) {
    // An unchanged text is left alone, which keeps the cursor where it is; otherwise the blocker
    // stops the new text from being sent as an edit.
    if (text == this->text())
        return;
    const QSignalBlocker quiet(this);
    setPlainText(toQt(text));
}

std::string CommentBox::text() const {
    QString plain = toPlainText();
    plain.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return fromQt(plain);
}

void CommentBox::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    emit focusLost();
}

} // namespace lt::ui
