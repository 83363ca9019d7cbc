// The window side of the cam analysis and the service commands: the "Please
// Wait" panel of the ratio calculation, the service text panel, and the
// "Cam Data" and "PID" buttons.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QWidget>

#include "shell/program.h"
#include "ui/service_panel.h"

namespace lt::ui {

class AnalysisPanels : public QObject {
    Q_OBJECT

  public:
    // client: the main window's client area, where the panels lie.
    AnalysisPanels(Program& program, QWidget& client, QObject* parent = nullptr);

    // Shows the panels and the buttons again.
    void refresh();
    // The "Please Wait" panel as the calculation left it.
    void showPleaseWait();

    ServicePanelView& panelView() { return *panel_; }
    QGroupBox& pleaseWaitView() { return *pleaseWait_; }
    QPushButton& camDataButton() { return *camDataButton_; }
    QPushButton& pidButton() { return *pidButton_; }

  signals:
    void changed();

  private:
    Program& program_;
    ServicePanelView* panel_ = nullptr;
    QGroupBox* pleaseWait_ = nullptr;
    QLabel* pleaseWaitLabel_ = nullptr;
    QPushButton* camDataButton_ = nullptr;
    QPushButton* pidButton_ = nullptr;
};

} // namespace lt::ui
