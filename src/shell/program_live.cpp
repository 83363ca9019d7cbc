// Live readings wired into the program: the F1 and F2 keys and the reading timer.
#include "shell/program.h"

namespace lt {

void Program::addLiveCommands() {
    commands.add(
        {"StartLiveReadings", [this] { startLiveReadings(); }, [] { return true; }, {}, "F1"});
    commands.add(
        {"StopLiveReadings", [this] { stopLiveReadings(); }, [] { return true; }, {}, "F2"});
}

void Program::startLiveReadings() {
    // The chart is drawn in the graph area, over the records grid, which the
    // graph button brings back as after a profile graph.
    view_->prepareGraphArea();
    graph.state.gridVisible = false;
    graph.state.graphButtonCaption = "Turn Off Graph";
    // Readings have no lift to differentiate: the chart takes the whole area.
    engine.area.motion.shown = false;
    showGraphState();
    live.Start();
}

void Program::stopLiveReadings() {
    live.Stop();
}

void Program::liveReadingTick() {
    live.tick();
    // "Off", "Ret" and "Adv" shift a graphed profile; readings have none to shift.
    if (live.running())
        engine.area.graphButtonsVisible = false;
}

} // namespace lt
