// The window side of the cam analysis: the compression-ratio menu commands,
// "Pressure Sensor Range", the recompute of all ratios that the grid's refill
// asks for, and the service text panel with the "Cam Data" command.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <string>

#include "analysis/analysis_context.h"
#include "shell/program.h"
#include "ui/service_panel.h"

namespace lt::ui {

// Lets the window show the "Please Wait" panel before pending events run.
class WaitPanelPump : public EventPump {
  public:
    WaitPanelPump(EventPump& inner, std::function<void()> beforeEvents)
        : inner_(inner), beforeEvents_(std::move(beforeEvents)) {}
    void processEvents() override {
        beforeEvents_();
        inner_.processEvents();
    }

  private:
    EventPump& inner_;
    std::function<void()> beforeEvents_;
};

class AnalysisCommands : public QObject {
    Q_OBJECT

  public:
    // client: the main window's client area, where the service panel lies.
    AnalysisCommands(Program& program, QWidget& client, QObject* parent = nullptr);
    ~AnalysisCommands() override;

    // True when the menu command was one of these.
    bool menuChosen(const std::string& name);
    // The "Cam Data" button.
    void camData();
    // The "PID" button: one exchange with the logger, shown on the service panel.
    void pid();
    // Shows the service panel and the menu state again.
    void refresh();

    ServicePanelView& panelView() { return *panel_; }
    QGroupBox& pleaseWaitView() { return *pleaseWait_; }
    QPushButton& camDataButton() { return *camDataButton_; }
    QPushButton& pidButton() { return *pidButton_; }
    AnalysisContext& context() { return context_; }

  signals:
    void changed();

  private:
    void relayOut();
    void showPleaseWait();

    Program& program_;
    QWidget& client_;
    CompRatioState state_;
    WaitPanelPump pump_;
    AnalysisContext context_;
    ServicePanelView* panel_ = nullptr;
    QGroupBox* pleaseWait_ = nullptr;
    QLabel* pleaseWaitLabel_ = nullptr;
    QPushButton* camDataButton_ = nullptr;
    QPushButton* pidButton_ = nullptr;
};

} // namespace lt::ui
