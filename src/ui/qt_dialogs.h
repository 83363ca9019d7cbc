// Message, input and file boxes shown with Qt's standard dialogs.
#pragma once

#include <QFileDialog>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "core/host.h"

namespace lt::ui {

class QtDialogs : public Dialogs {
  public:
    explicit QtDialogs(QWidget* parent = nullptr);
    ~QtDialogs() override;
    void setParent(QWidget* parent);

    // A notice (OK alone) that comes before the parent window is on screen,
    // as at start-up, is held and shown over the window once it shows.
    Answer message(const MessageBox& box) override;
    std::optional<std::string> input(const InputBox& box) override;
    std::optional<std::string> openFile(const FileDialog& dialog) override;
    std::optional<std::string> saveFile(const FileDialog& dialog) override;

  private:
    void showHeld();
    std::optional<std::string> askForFile(const FileDialog& dialog, QFileDialog::AcceptMode mode);

    QPointer<QWidget> parent_;
    bool parentShown_ = false;
    std::vector<MessageBox> held_;
    std::unique_ptr<QObject> showWatch_;
};

// The program's 8-bit texts shown by Qt, and back.
QString toQt(const std::string& text);
std::string fromQt(const QString& text);

} // namespace lt::ui
