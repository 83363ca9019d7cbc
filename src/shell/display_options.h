// The "Options" menu's display choices: graph line thickness, graph scale and
// the logger-time question. Each refreshes the menu check marks after changing
// its setting; a new graph scale also redraws the profile graph.
#pragma once

#include <cstdint>
#include <functional>

#include "state/settings.h"

namespace lt {

struct DisplayOptionHooks {
    std::function<void()> UpdateForm;
    std::function<void()> redrawProfileGraph; // the "Graph Profile" action
};

// "Thin" 0, "Thick" 1, "Thickest" 2.
void chooseLineThickness(Settings& settings, const DisplayOptionHooks& hooks,
                         std::int16_t thickness);
// "Graph Scale" item 0..2.
void chooseGraphScale(Settings& settings, const DisplayOptionHooks& hooks, std::int16_t index);
// "Don't Ask About Updating Time if Logger Time is Lost".
void toggleDontAskLoggerTime(Settings& settings, const DisplayOptionHooks& hooks);

} // namespace lt
