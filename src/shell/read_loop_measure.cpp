/*
 * Measures how many live-reader polling cycles fit into kMeasureSeconds and turns that count into
 * the reader's time-out. Each cycle does the reader's search, runs events and pauses, so the count
 * reflects a real cycle's cost.
 */
#include "shell/read_loop_measure.h"

#include <algorithm>
#include <string>

namespace lt {

namespace {

double secondsSince(double start, const Clock& clock) {
    double elapsed = clock.secondsSinceMidnight() - start;
    // The clock resets at midnight. For example, a start at 86399.8 and a now of 0.1 gives
    // -86399.7, and adding a day's seconds makes that 0.3.
    if (elapsed < 0) // past midnight
        elapsed += 86400;
    return elapsed;
}

// The same work as one polling cycle of the live reader, on a scratch text.
void pollingCycle(std::string& scratch, std::string& taken, EventPump& events, Clock& clock) {
    scratch += std::string();
    const std::size_t comma = scratch.find(',');
    const std::size_t from = comma == std::string::npos ? 0 : comma + 1;
    if (scratch.find("\r\n", from) == std::string::npos)
        taken = scratch.substr(2, 3);
    events.processEvents();
    clock.pause(kPollPauseSeconds);
}

} // namespace

std::int16_t measureReadTimeoutCycles(EventPump& events, Clock& clock) {
    std::string scratch = "fdj,afdas,adfs,asdfsa,dsfa,sdfa";
    std::string taken;
    const double start = clock.secondsSinceMidnight();
    long cycles = 0;
    while (secondsSince(start, clock) <= kMeasureSeconds) {
        pollingCycle(scratch, taken, events, clock);
        ++cycles;
    }
    // Four times the half-second count, capped at 32767 so it fits in int16_t. For example, 120
    // cycles gives 480.
    return static_cast<std::int16_t>(std::min<long>(cycles * 4, 32767));
}

} // namespace lt
