// The logger's own clock: runs from a set time, or is lost until set.
#pragma once

#include <string>
#include <string_view>

#include "sim/logger_scenario.h"

namespace lt::sim {

class LoggerClock {
  public:
    explicit LoggerClock(const ClockStart& start);

    // "HH:MM:SS MM/DD/YY" at that moment; "00:00:00 00/00/00" when lost.
    std::string text(double time) const;
    // Takes "HH:MM:SS MM/DD/YY"; false (clock unchanged) when it is not that.
    bool set(double time, std::string_view timeAndDate);
    bool lost() const { return lost_; }

  private:
    bool lost_ = false;
    long long secondsAtZero_ = 0; // seconds since 01/01/00 00:00:00 at model time 0
};

} // namespace lt::sim
