// Analysis > "Cam Card": the card of the graphed record as read-only text in
// a fixed-pitch font, sized to show all of it, with a "Copy" button.
#pragma once

#include <QDialog>
#include <string>

class QPlainTextEdit;

namespace lt::ui {

class CamCardWindow : public QDialog {
  public:
    CamCardWindow(const std::string& text, QWidget* parent);

    QString text() const;
    // Puts the whole card on the clipboard.
    void copy();

  private:
    QPlainTextEdit* view_;
};

} // namespace lt::ui
