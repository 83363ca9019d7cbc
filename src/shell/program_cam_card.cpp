// The Analysis menu: the cam card and the tolerance check of the graphed record.
#include "shell/program.h"

namespace lt {

namespace {
// Shown by both commands when no graph is showing; the cam card also shows it when the graphed row
// is not a stored record.
constexpr const char* kNothingGraphed =
    "No record is graphed.  Graph a record, then choose this again.";
constexpr const char* kNoBaseline =
    "No baseline is set.  Choose a baseline record, graph a record, then choose this again.";
} // namespace

void Program::addCamCardCommands() {
    // Each window opens only when the helper returns a value. On a nullopt the helper has already
    // shown its message.
    commands.add({"mnuAnalysisCamCard", [this] {
                      if (graphedCamCard())
                          view_->showCamCard();
                  }});
    commands.add({"mnuAnalysisToleranceCheck", [this] {
                      if (graphedToleranceCheck(liftTolerance))
                          view_->showToleranceCheck();
                  }});
}

std::optional<CamCard> Program::graphedCamCard() {
    const int row = graph.state.CurrentCamRow;
    // Rows count from 1 to NumCamRecords. Row 0, or a row past the last record, shows the message
    // instead of reading a record that is not there.
    if (!graph.state.graphShowing || row < 1 || row > records.NumCamRecords()) {
        host.dialogs.show(kNothingGraphed);
        return std::nullopt;
    }
    return camCard(graphedSamples(graph.state.ProfilePoints, pass::Current),
                   recordCalibration(records.record(row)), graph.state.ProfileShiftDeg);
}

std::optional<ToleranceCheck> Program::graphedToleranceCheck(double tolerance) {
    if (!graph.state.graphShowing) {
        host.dialogs.show(kNothingGraphed);
        return std::nullopt;
    }
    if (settings.BaselineProfileFile.empty()) {
        host.dialogs.show(kNoBaseline);
        return std::nullopt;
    }
    // Stored only once both checks pass. The menu command passes liftTolerance back in, so it
    // reuses the last tolerance that was actually checked.
    liftTolerance = tolerance;
    return checkTolerance(graph.state.ProfilePoints, tolerance);
}

} // namespace lt
