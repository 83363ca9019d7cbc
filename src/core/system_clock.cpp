/*
 * Implements Clock with the computer's local wall clock. now splits the system time into local
 * calendar fields with fractional seconds; secondsSinceMidnight reads that result; pause sleeps
 * the calling thread.
 */
#include "core/system_clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace lt {

DateTime SystemClock::now() const {
    const auto time = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    // The sub-second part is the full time since the epoch less the whole seconds given to
    // localtime_r, and is added to tm_sec.
    const double fraction =
        std::chrono::duration<double>(time.time_since_epoch()).count() - static_cast<double>(seconds);
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
            local.tm_sec + fraction};
}

double SystemClock::secondsSinceMidnight() const { return now().secondsSinceMidnight(); }

void SystemClock::pause(double seconds) {
    // A zero or negative pause returns at once.
    if (seconds > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace lt
