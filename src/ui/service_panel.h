// The service text panel of the main window: a frame with a fixed-pitch text
// box and "Close", "Select All", "Clear" and "PID Off". It shows the panel
// model of the logic and hands the buttons back to it.
#pragma once

#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/host.h"
#include "link/link_context.h"

namespace lt::ui {

class ServicePanelView : public QFrame {
    Q_OBJECT

  public:
    ServicePanelView(ServicePanel& panel, Dialogs& dialogs, EventPump& events, QWidget* parent);

    // Shows the model's text and visibility; call after the logic changed it.
    void refresh();
    QPlainTextEdit* textBox() const { return text_; }

  private:
    void selectAll();

    ServicePanel& panel_;
    Dialogs& dialogs_;
    EventPump& events_;
    QPlainTextEdit* text_ = nullptr;
};

} // namespace lt::ui
