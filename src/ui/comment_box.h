// A multi-line comment box that reports the user's edits and the loss of focus,
// and shows the program's text without taking it for an edit.
#pragma once

#include <QPlainTextEdit>
#include <string>

namespace lt::ui {

class CommentBox : public QPlainTextEdit {
    Q_OBJECT

  public:
    explicit CommentBox(QWidget* parent = nullptr);

    // The program's text (lines separated by CR LF).
    void show(const std::string& text);
    std::string text() const;

  signals:
    void edited(const std::string& text);
    void focusLost();

  protected:
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace lt::ui
