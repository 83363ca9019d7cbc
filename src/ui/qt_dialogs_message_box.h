// One of the program's message boxes as a Qt message box: the text with its
// numbers kept whole, a box never narrower than its title, and a table
// (the Advanced Mode diagnostics) in a fixed-pitch font, unwrapped.
#pragma once

#include <QMessageBox>

#include "core/host.h"

namespace lt::ui {

class ProgramMessageBox : public QMessageBox {
  public:
    explicit ProgramMessageBox(const MessageBox& box, QWidget* parent = nullptr);

    // The program's answer for what exec() returned.
    Answer answer(int result) const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    Buttons buttons_;
    bool table_;
};

// The text a box's label shows: no line break falls inside a number (Qt
// would break ".036" after its point); the core keeps the exact text.
QString keepNumbersWhole(const QString& text);

// How much wider than its title a box must be: the title bar also holds the
// window's icon and buttons.
inline constexpr int kTitleBarExtraPixels = 130;

} // namespace lt::ui
