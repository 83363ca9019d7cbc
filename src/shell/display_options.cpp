/*
 * Each option sets one Settings field, then calls UpdateForm if one was given. An empty hook is
 * skipped, so the hooks are optional.
 */
#include "shell/display_options.h"

namespace lt {

namespace {
void refresh(const DisplayOptionHooks& hooks) {
    if (hooks.UpdateForm)
        hooks.UpdateForm();
}
} // namespace

void chooseLineThickness(Settings& settings, const DisplayOptionHooks& hooks,
                         std::int16_t thickness) {
    settings.LineThickness = thickness;
    refresh(hooks);
}

void chooseGraphScale(Settings& settings, const DisplayOptionHooks& hooks, std::int16_t index) {
    settings.GraphScaleIndex = index;
    refresh(hooks);
    if (hooks.redrawProfileGraph)
        hooks.redrawProfileGraph();
}

void toggleDontAskLoggerTime(Settings& settings, const DisplayOptionHooks& hooks) {
    // Any value other than 1 becomes 1, so a stray 2 read from the file turns into 1 on the first
    // toggle.
    settings.DontAskLoggerTime = settings.DontAskLoggerTime == 1 ? 0 : 1;
    refresh(hooks);
}

} // namespace lt
