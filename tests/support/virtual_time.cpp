#include "support/virtual_time.h"

#include <cmath>

namespace lt::test {

double VirtualClock::secondsSinceMidnight() const {
    return std::fmod(start_.secondsSinceMidnight() + elapsed_, 86400.0);
}

DateTime VirtualClock::now() const {
    // Only the time of day moves; tests run well within one day.
    DateTime t = start_;
    double s = secondsSinceMidnight();
    t.hour = static_cast<int>(s / 3600);
    s -= t.hour * 3600.0;
    t.minute = static_cast<int>(s / 60);
    t.second = s - t.minute * 60.0;
    return t;
}

} // namespace lt::test
