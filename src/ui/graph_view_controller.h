// Puts the profile graph into the main window: the graph engine drawing on
// the graph view, the "Graph Profile" button, the graph and baseline menu
// commands, the display options, help and the Advanced Mode logo.
#pragma once

#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "analysis/analysis_context.h"
#include "analysis/profile_graph.h"
#include "graph/graph_engine.h"
#include "records/baseline_commands.h"
#include "shell/advanced_mode.h"
#include "peripheral/help_viewer.h"
#include "shell/program.h"
#include "ui/graph_view.h"
#include "ui/qt_launcher.h"

namespace lt::ui {

// Viewers start through the system, or through the launcher a test routes them to.
class ViewerLauncher : public Launcher {
  public:
    void routeTo(Launcher* target) { target_ = target; }
    bool startDetached(const std::string& program,
                       const std::vector<std::string>& arguments) override {
        return target_ ? target_->startDetached(program, arguments)
                       : system_.startDetached(program, arguments);
    }

  private:
    QtLauncher system_;
    Launcher* target_ = nullptr;
};

class GraphViewController : public QObject {
    Q_OBJECT

  public:
    // graphArea: the main window's graph area, which the view fills.
    GraphViewController(Program& program, QWidget& graphArea, QObject* parent = nullptr);
    ~GraphViewController() override;

    // The "Graph Profile" button.
    void graphButton();
    // A menu command of the graph, the baseline, the display options or
    // help; false when it is not one of them.
    bool menuChosen(const std::string& name);
    // The logo picture: a right-button press arms Advanced Mode, a click asks.
    void logoPressed(bool rightButton) { advanced_.logoMouseDown(rightButton ? kRightButton : 1); }
    void logoClicked();
    // "Send to Kestrova": the window's Exit command.
    void setExitProgram(std::function<void()> exit) { exitProgram_ = std::move(exit); }

    GraphView& view() { return *view_; }
    ProfileGraph& graph() { return graph_; }
    BaselineCommands& baseline() { return baseline_; }
    GraphEngine& engine() { return engine_; }
    ViewerLauncher& launcher() { return launcher_; }

  signals:
    // The program's models changed; the window shows them again.
    void changed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void updateForm();
    void showGraphState();
    void enableMenuCommands();
    void redrawSoon();

    Program& program_;
    QWidget& graphArea_;
    GraphView* view_;
    ViewerLauncher launcher_;
    GraphEventPump pump_;
    CompRatioState compRatio_;
    AnalysisContext analysis_;
    GraphEngine engine_;
    ProfileGraph graph_;
    BaselineCommands baseline_;
    AdvancedModeDialogue advanced_;
    HelpHost help_;
    std::function<void()> exitProgram_;
    bool redrawPending_ = false;
    bool ctrlBaselineTarget_ = false;
};

} // namespace lt::ui
