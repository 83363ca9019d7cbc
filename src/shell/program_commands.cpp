// The command table: every menu command and key of the main window, what it
// runs, and when it is available or checked.
#include "shell/program.h"

#include "analysis/comp_ratio_commands.h"
#include "shell/display_options.h"

namespace lt {

namespace {

// A setting's choices each check their item; the first choice's item is also
// checked for a value no choice takes.
template <std::size_t N>
std::array<std::function<bool()>, N> choiceMarks(const std::int16_t& setting) {
    // The lambdas hold a reference to the setting and read it each time the menu asks. The setting
    // must therefore outlive the command table, as a Program member does.
    std::array<std::function<bool()>, N> marks;
    // Out-of-range values fall back to the first item. With N = 3, a setting of -1 or 5 checks
    // item 0, and a setting of 2 checks only item 2.
    marks[0] = [&setting] { return setting <= 0 || setting >= static_cast<std::int16_t>(N); };
    for (std::size_t i = 1; i < N; ++i)
        marks[i] = [&setting, i] { return setting == static_cast<std::int16_t>(i); };
    return marks;
}

// Used as the enabled test for commands that are never greyed.
const std::function<bool()> kAlways = [] { return true; };

} // namespace

bool Program::runCommand(std::string_view name) {
    return commands.run(name);
}

void Program::addCommands() {
    commands.add({"mnuFileExit", [this] { exitProgram(); }});
    commands.add({"mnuKestrovaHelp", [this] { showKestrovaHelp(); }});
    commands.add({"mnuAbout", [this] { showAbout(); }});
    commands.add({"mnuFileExport", [this] { exportData(); }});
    commands.add({"mnuFilePrint", [this] { view_->printWindow(); }});
    commands.add({"mnuFilePrinterSetup", [this] { view_->printerSetup(); }});
    commands.add({"mnuComPort", [this] { link.ChooseComPort(); }});
    commands.add({"mnuLoggerTime", [this] { link.ReadAndResetLoggerTime(); }});
    commands.add({"mnuDontAskLoggerTime",
                  [this] {
                      // Toggles the setting, then refreshes the window so the checked mark follows
                      // it.
                      toggleDontAskLoggerTime(settings, {[this] { updateForm(); }, {}});
                  },
                  kAlways, [this] { return isOn(settings.DontAskLoggerTime); }});
    commands.add(
        {"mnuLobetrackerDeleteRecordSingle", [this] { recordCommands.deleteRecordSingle(); }});
    commands.add(
        {"mnuLobetrackerDeleteRecordRange", [this] { recordCommands.deleteRecordRange(); }});
    commands.add({"mnuResetRecordTimeDate", [this] { recordCommands.resetRecordTimeDate(); }});
    commands.add({"mnuLobetrackerTemplates", [this] { openCalculatorPage(kCalcTemplates); }});
    // The sub-tables add their commands after the shared ones above. The calculator's templates
    // page and the CR settings page both go through openCalculatorPage.
    addFileCommands();
    addGraphCommands();
    addAnalysisCommands();
    addLiveCommands();
    addCamCardCommands();
    addPendingCommands();
}

void Program::addGraphCommand(Command command) {
    // The original action is moved into the wrapper, so every graph command ends with
    // showGraphState. That pushes the graph's caption and visibility into the layout after the
    // action has changed them.
    command.action = [this, action = std::move(command.action)] {
        action();
        showGraphState();
    };
    commands.add(std::move(command));
}

void Program::addGraphCommands() {
    const DisplayOptionHooks display{[this] { updateForm(); },
                                     [this] {
                                         view_->prepareGraphArea();
                                         graph.redraw();
                                     }};
    const auto thicknessMarks = choiceMarks<3>(settings.LineThickness);
    const char* thickness[] = {"mnuLineThin", "mnuLineThick", "mnuLineThickest"};
    const auto extraMarks = choiceMarks<3>(settings.GraphExtraData);
    const char* extra[] = {"mnuNoExtraData", "mnuShowRPM", "mnuShowCylinderPressure"};
    const auto reportMarks = choiceMarks<3>(settings.GraphReportChoice);
    const char* report[] = {"mnuReportNone", "mnuReportInclude", "mnuReportWithDifferences"};
    // Each pass adds four commands: thickness, scale, extra data and report. That is twelve in
    // all, one per choice index 0 to 2.
    for (std::int16_t i = 0; i < 3; ++i) {
        // The mark arrays take a size_t index, while the handlers take i as the setting's int16_t
        // value.
        const auto at = static_cast<std::size_t>(i);
        addGraphCommand({thickness[i],
                         [this, display, i] { chooseLineThickness(settings, display, i); }, kAlways,
                         thicknessMarks[at]});
        // Unlike the choiceMarks items, a scale item is checked only on an exact match, so a
        // GraphScaleIndex outside 0 to 2 checks none.
        addGraphCommand({graphScaleItemName(i),
                         [this, display, i] { chooseGraphScale(settings, display, i); }, kAlways,
                         [this, i] { return settings.GraphScaleIndex == i; }});
        addGraphCommand(
            {extra[i], [this, i] { graph.chooseExtraData(i); }, kAlways, extraMarks[at]});
        addGraphCommand(
            {report[i], [this, i] { graph.chooseReport(i); }, kAlways, reportMarks[at]});
    }
    addGraphCommand({"mnuLobetrackerBaselineGraph", [this] { baseline.chooseBaselineGraph(); }});
    // The two crate baselines are checked while CrateCam is 1 or 2, which are the numbers each one
    // passes as its last argument.
    addGraphCommand({"mnuLobetrackerBaseline602",
                     [this] { baseline.AssignCrateBaseline("602", "3", 1); }, kAlways,
                     [this] { return settings.CrateCam == 1; }});
    addGraphCommand({"mnuLobetrackerBaseline604",
                     [this] { baseline.AssignCrateBaseline("604", "4", 2); }, kAlways,
                     [this] { return settings.CrateCam == 2; }});
    addGraphCommand(
        {"mnuLobetrackerBaselineGraphOff", [this] { baseline.turnOffBaselineGraph(); }});
    // The graph area is prepared before the view toggles, so the redraw takes the area's current
    // size. updateForm then refreshes the menu's check.
    addGraphCommand({"mnuAnalysisMotion",
                     [this] {
                         view_->prepareGraphArea();
                         graph.toggleMotionView();
                         updateForm();
                     },
                     kAlways, [this] { return graph.state.motionViewOn; }});
    addGraphCommand({"mnuHelpHelp", [this] { showProgramHelp(help); }});
    // Both help items open the same compression-ratio help.
    for (const char* name : {"mnuHelpCompRatio", "mnuCRHelp"})
        addGraphCommand({name, [this] { showCompRatioHelp(help); }});
}

void Program::addAnalysisCommands() {
    // Builds a fresh MainWindowRefresh on each call; the lambdas capture this builder by value.
    const auto refresh = [this] {
        return MainWindowRefresh{[this] { updateForm(); }, [this] { SwitchToTC(); },
                                 [this] { relayOut(); }};
    };
    commands.add({"mnuCRFind", [this, refresh] { mnuCRFind(settings, window, refresh()); }, kAlways,
                  [this] { return isOn(settings.FindCompRatio); }});
    // Find and Don't Find test opposite states of FindCompRatio, so exactly one of the two items
    // is checked.
    commands.add({"mnuCRDontFind", [this, refresh] { mnuCRDontFind(settings, refresh()); }, kAlways,
                  [this] { return !isOn(settings.FindCompRatio); }});
    commands.add({"mnuCRSettings",
                  [this] {
                      mnuCRSettings(settings, window, host.dialogs,
                                    [this] { openCalculatorPage(kCalcCRSettings); });
                  },
                  [this] { return compRatioSettingsEnabled(settings, window, true); }});
    commands.add(
        {"mnuPressureSensorRange", [this] { mnuPressureSensorRange(settings, host.dialogs); }});
}

// Commands whose parts are still to be built: greyed in the menus.
void Program::addPendingCommands() {
    // Listed in the menus but greyed, with no action behind them.
    for (const char* name : {"mnuRemoteAccess"})
        commands.addPending(name);
}

} // namespace lt
