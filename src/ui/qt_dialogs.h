// Message, input and file boxes shown with Qt's standard dialogs.
#pragma once

#include <QWidget>

#include "core/host.h"

namespace lt::ui {

class QtDialogs : public Dialogs {
  public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    Answer message(const MessageBox& box) override;
    std::optional<std::string> input(const InputBox& box) override;
    std::optional<std::string> openFile(const FileDialog& dialog) override;
    std::optional<std::string> saveFile(const FileDialog& dialog) override;

  private:
    QWidget* parent_;
};

// The program's 8-bit texts shown by Qt, and back.
QString toQt(const std::string& text);
std::string fromQt(const QString& text);

} // namespace lt::ui
