// WideBandAF, the main window: shows the program's models (layout, menus,
// grid, comment boxes) and passes the user's actions back as calls.
//
// Activation runs the mode set-up (and, when started by Kestrova, its
// instructions box). It happens when the window is first shown and when one
// of the program's own windows (the tip window) closes; message boxes, file
// dialogs and other applications do not count, as they would re-run the
// set-up in the middle of a command.
#pragma once

#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "shell/program.h"
#include "ui/analysis_panels.h"
#include "ui/calculator_window.h"
#include "ui/graph_view_controller.h"
#include "ui/main_menu.h"
#include "ui/main_window_controls.h"
#include "ui/qt_text_measure.h"
#include "ui/upload_status.h"
#include "ui/window_printing.h"

namespace lt::ui {

class MainWindow : public QMainWindow, private ProgramView {
    Q_OBJECT

  public:
    explicit MainWindow(Program& program, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows every model of the program again.
    void refresh();
    // The activation handler.
    void activate();
    // The tip timer's tick.
    void helpTipTick();
    // The live reading timer's tick.
    void readingTick();

    MainWindowControls& controls() { return *controls_; }
    GraphViewController& graphController() { return *graph_; }
    AnalysisPanels& analysisPanels() { return *analysis_; }
    MainMenu& mainMenu() { return *menu_; }
    QTimer& tipTimer() { return tipTimer_; }
    QTimer& readingTimer() { return readingTimer_; }
    // "Print" and "Windows Printer Setup"; the program's other windows print through it too.
    WindowPrinting& printing() { return *printing_; }
    // A window made only to be printed (lobetracker-cli print) goes without
    // writing the configuration back.
    void leaveConfigurationUnwritten() { writesConfigOnUnload_ = false; }
    // The calculator window while it is open.
    CalculatorWindow* calculatorWindow() { return calculator_; }
    // The Analysis windows while they are open.
    QDialog* camCardWindow() { return camCard_; }
    QDialog* toleranceCheckWindow() { return toleranceCheck_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void connectControls();
    void connectKeys();
    void menuChosen(const std::string& name);
    void showGeometry();
    // What the program asks of the screen.
    void showState() override { refresh(); }
    void processEvents(EventPump& events) override;
    void prepareGraphArea() override { graph_->prepareGraphArea(); }
    void redrawGraphSoon() override { graph_->redrawSoon(); }
    void showStartupTip(StartupTip& tip) override;
    void busyPointer(bool busy) override;
    void linkChanged() override;
    void endProgram() override;
    void printWindow() override;
    void printerSetup() override;
    void showCalculator(CalculatorPage* page) override;
    void showCamCard() override;
    void showToleranceCheck() override;
    // The status bar lies below the layout's client area: the window grows by it.
    int statusBarHeight();

    Program& program_;
    QtTextMeasure measure_;
    std::unique_ptr<MainWindowControls> controls_;
    std::unique_ptr<GraphViewController> graph_;
    std::unique_ptr<AnalysisPanels> analysis_;
    QWidget* uploadProgress_ = nullptr;
    std::unique_ptr<MainMenu> menu_;
    std::unique_ptr<UploadStatus> uploadStatus_;
    std::unique_ptr<WindowPrinting> printing_;
    QTimer tipTimer_;
    QTimer readingTimer_;
    QPointer<CalculatorWindow> calculator_;
    QPointer<QDialog> camCard_;
    QPointer<QDialog> toleranceCheck_;
    bool exited_ = false;
    bool shownOnce_ = false;
    bool syncing_ = false;
    bool writesConfigOnUnload_ = true;
};

} // namespace lt::ui
