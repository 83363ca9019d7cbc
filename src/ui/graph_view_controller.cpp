#include "ui/graph_view_controller.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <utility>

#include "analysis/data_listing.h"
#include "analysis/profile_graph_reader.h"
#include "shell/display_options.h"
#include "shell/service_settings.h"
#include "shell/update_form.h"

namespace lt::ui {

namespace {

const char* const kHandledMenus[] = {
    "mnuLineThin",
    "mnuLineThick",
    "mnuLineThickest",
    "mnuGraphScale0",
    "mnuGraphScale1",
    "mnuGraphScale2",
    "mnuDontAskLoggerTime",
    "mnuNoExtraData",
    "mnuShowRPM",
    "mnuShowCylinderPressure",
    "mnuReportNone",
    "mnuReportInclude",
    "mnuReportWithDifferences",
    "mnuLobetrackerBaselineGraph",
    "mnuLobetrackerBaseline602",
    "mnuLobetrackerBaseline604",
    "mnuLobetrackerBaselineGraphOff",
    "mnuHelpHelp",
    "mnuHelpCompRatio",
    "mnuCRHelp",
};

} // namespace

GraphViewController::GraphViewController(Program& program, QWidget& graphArea, QObject* parent)
    : QObject(parent), program_(program), graphArea_(graphArea), view_(new GraphView(&graphArea)),
      pump_(program.host.events, [this] { view_->refresh(); }),
      analysis_{program.folder,  program.settings,     program.window,
                program.records, program.host.dialogs, pump_,
                compRatio_,      &program.grid,        {}},
      engine_(GraphHost{program.settings, program.window, pump_, program.host.clock},
              {&view_->canvases()[0], &view_->canvases()[1], &view_->canvases()[2]}),
      graph_(ProfileGraphHost{engine_, program.settings, program.window, program.grid,
                              program.records, program.folder, program.host.dialogs, pump_,
                              launcher_, profileReaderFor(analysis_), [this] { emit changed(); },
                              [this] {
                                  if (exitProgram_)
                                      exitProgram_();
                              },
                              [this] { updateForm(); },
                              [this] {
                                  showGraphState();
                                  emit changed();
                              }}),
      baseline_(BaselineHost{program.grid, program.settings, program.window.DataFileName,
                             program.folder, program.host.dialogs, program.host.events,
                             [this] { updateForm(); }}),
      advanced_(
          program.window, program.host.dialogs, loadServiceSettings(program.folder.root),
          [this] { updateForm(); },
          [this] {
              program_.SwitchToTC();
              // A graph on screen stays.
              showGraphState();
          }),
      help_{program.folder, program.host.dialogs, program.host.events, launcher_} {
    view_->setGeometry(graphArea.rect());
    view_->attach(engine_, graph_);
    view_->showPeakPressure(&compRatio_.peakPressureReadout);
    view_->raise();
    graphArea.installEventFilter(this);
    connect(view_, &GraphView::changed, this, [this] {
        showGraphState();
        emit changed();
    });
    program.hooks.markBaselineRow = [this] { baseline_.MarkGridBaselineGraph(); };
    program.hooks.redrawGraph = [this] { redrawSoon(); };
    program.hooks.baselinePick = [this](int HelpRow) {
        GridModel& grid = program_.grid;
        ctrlBaselineTarget_ = grid.GridCtrlDown && !baseline_.ChoosingBaseline &&
                              gridCtrlTarget(grid) == GridCtrlTarget::Baseline;
        if (!baseline_.ChoosingBaseline)
            return true;
        return baseline_.pickBaseline(HelpRow) == PickOutcome::Continue;
    };
    program.hooks.baselineCtrlClick = [this](int HelpRow) {
        if (!std::exchange(ctrlBaselineTarget_, false))
            return;
        baseline_.baselineTargetClick(HelpRow, program_.host.clock);
        emit changed();
    };
    program.link.hooks().FillList = [this](std::string& TotalInstr) {
        DataListingContext context{engine_,
                                   program_.settings,
                                   program_.window,
                                   graph_.state,
                                   program_.host.dialogs,
                                   program_.grid.CurrentRecordName,
                                   {}};
        FillList(context, TotalInstr, 1);
    };
    program.link.hooks().listingLines = [this] {
        ListingBox& listing = engine_.listing;
        // The lines before the selected one take part.
        const std::size_t count =
            listing.ListIndex < 0 ? 0 : static_cast<std::size_t>(listing.ListIndex);
        return ListingLines{&listing.linesForColumnEdit(), count};
    };
    enableMenuCommands();
    program.layout[Control::GraphButton].enabled = true;
}

GraphViewController::~GraphViewController() {
    program_.hooks.markBaselineRow = nullptr;
    program_.hooks.redrawGraph = nullptr;
    program_.hooks.baselinePick = nullptr;
    program_.hooks.baselineCtrlClick = nullptr;
    program_.link.hooks().FillList = nullptr;
    program_.link.hooks().listingLines = nullptr;
}

void GraphViewController::enableMenuCommands() {
    for (const char* name : kHandledMenus)
        if (program_.menu.has(name))
            program_.menu.setEnabled(name, true);
}

bool GraphViewController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &graphArea_ && event->type() == QEvent::Resize) {
        view_->setGeometry(graphArea_.rect());
        // A new size starts the panels blank.
        redrawSoon();
    }
    return QObject::eventFilter(watched, event);
}

// Once the window has placed the graph area at its new size.
void GraphViewController::redrawSoon() {
    if (redrawPending_ || !graph_.state.graphShowing)
        return;
    redrawPending_ = true;
    QTimer::singleShot(0, this, [this] {
        redrawPending_ = false;
        view_->setGeometry(graphArea_.rect());
        view_->fitAreaToWidget();
        graph_.redrawForNewSize();
        showGraphState();
        emit changed();
    });
}

void GraphViewController::updateForm() {
    UpdateForm(program_.settings, program_.window, program_.menu);
}

void GraphViewController::showGraphState() {
    MainWindowModel& layout = program_.layout;
    layout[Control::GraphButton].caption = graph_.state.graphButtonCaption;
    layout[Control::RecordsGrid].visible = graph_.state.gridVisible;
    layout[Control::GraphArea].visible = !graph_.state.gridVisible;
    layout[Control::Logo].visible = graph_.state.logoVisible;
    // The view draws the status label itself.
    layout[Control::DivisionsLabel].visible = false;
    view_->refresh();
}

void GraphViewController::graphButton() {
    view_->setGeometry(graphArea_.rect());
    view_->fitAreaToWidget();
    if (graph_.state.graphButtonCaption.find("Off") == std::string::npos) {
        // The area shows while the graph is drawn.
        program_.layout[Control::GraphArea].visible = true;
        graphArea_.show();
        view_->show();
    }
    graph_.graphButton();
    showGraphState();
    emit changed();
}

void GraphViewController::logoClicked() {
    advanced_.logoClick();
    emit changed();
}

bool GraphViewController::menuChosen(const std::string& name) {
    const DisplayOptionHooks display{[this] { updateForm(); },
                                     [this] {
                                         view_->fitAreaToWidget();
                                         graph_.redraw();
                                     }};
    Settings& s = program_.settings;
    if (name == "mnuLineThin" || name == "mnuLineThick" || name == "mnuLineThickest")
        chooseLineThickness(s, display, name == "mnuLineThin" ? 0 : name == "mnuLineThick" ? 1 : 2);
    else if (name.starts_with("mnuGraphScale") && name.size() == 14 && name[13] >= '0' &&
             name[13] <= '2')
        chooseGraphScale(s, display, static_cast<std::int16_t>(name[13] - '0'));
    else if (name == "mnuDontAskLoggerTime")
        toggleDontAskLoggerTime(s, display);
    else if (name == "mnuNoExtraData")
        graph_.chooseExtraData(0);
    else if (name == "mnuShowRPM")
        graph_.chooseExtraData(1);
    else if (name == "mnuShowCylinderPressure")
        graph_.chooseExtraData(2);
    else if (name == "mnuReportNone")
        graph_.chooseReport(0);
    else if (name == "mnuReportInclude")
        graph_.chooseReport(1);
    else if (name == "mnuReportWithDifferences")
        graph_.chooseReport(2);
    else if (name == "mnuLobetrackerBaselineGraph")
        baseline_.chooseBaselineGraph();
    else if (name == "mnuLobetrackerBaseline602")
        baseline_.AssignCrateBaseline("602", "3", 1);
    else if (name == "mnuLobetrackerBaseline604")
        baseline_.AssignCrateBaseline("604", "4", 2);
    else if (name == "mnuLobetrackerBaselineGraphOff")
        baseline_.turnOffBaselineGraph();
    else if (name == "mnuHelpHelp")
        showProgramHelp(help_);
    else if (name == "mnuHelpCompRatio" || name == "mnuCRHelp")
        showCompRatioHelp(help_);
    else
        return false;
    showGraphState();
    emit changed();
    return true;
}

} // namespace lt::ui
