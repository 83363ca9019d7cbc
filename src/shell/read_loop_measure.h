// The live reader's time-out in polling cycles: as many cycles as run in half a
// second, times four (about two seconds).
#pragma once

#include <cstdint>

#include "core/host.h"
#include "link/live_reader.h"

namespace lt {

// Each polling cycle of the live reader gives up the processor this long, so a
// cycle costs about the same on every machine and the count stays in 16 bits.
inline constexpr double kPollPauseSeconds = kLivePollPauseSeconds;
inline constexpr double kMeasureSeconds = 0.5;

std::int16_t measureReadTimeoutCycles(EventPump& events, Clock& clock);

} // namespace lt
