// A calendar date and time of day, as the computer's clock gives it.
#pragma once

namespace lt {

struct DateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    double second = 0;

    double secondsSinceMidnight() const { return hour * 3600.0 + minute * 60.0 + second; }
};

} // namespace lt
