// The clock texts and the minutes between them.
#include <gtest/gtest.h>

#include "link/clock_text.h"

namespace lt {
namespace {

TEST(ClockText, LoggerForms) {
    // Seconds of 3.9 show as 03, not 04. The date is month/day/two-digit year.
    const DateTime when{2026, 6, 5, 9, 7, 3.9};
    EXPECT_EQ(loggerTimeText(when), "09:07:03");
    EXPECT_EQ(loggerDateText(when), "06/05/26");
}

TEST(ClockText, MinutesCountBoundaries) {
    // Seconds play no part: 09:59:00 to 10:00:59 is one minute, not two.
    EXPECT_EQ(*minuteOf("10:00:59", "06/15/26") - *minuteOf("09:59:00", "06/15/26"), 1);
    EXPECT_EQ(*minuteOf("00:05:00", "01/01/27") - *minuteOf("23:55:00", "12/31/26"), 10);
    EXPECT_EQ(*minuteOf("00:00:00", "03/01/24") - *minuteOf("00:00:00", "02/28/24"), 2 * 1440)
        << "a leap year";
    // A year of 99 counts as earlier than a year of 00.
    EXPECT_LT(*minuteOf("12:00:00", "01/01/99"), *minuteOf("12:00:00", "01/01/00"));
}

TEST(ClockText, TextsThatAreNoTime) {
    for (const char* time : {"", "10", "25:00:00", "10:61", "ab:cd", "10:00:00x"})
        EXPECT_FALSE(minuteOfDay(time)) << time;
    // Spaces around the time are allowed and seconds may be left out: 10 × 60 + 30 = 630.
    EXPECT_EQ(minuteOfDay(" 10:30 "), 630);
    EXPECT_FALSE(minuteOf("10:00:00", "13/01/26"));
    EXPECT_FALSE(minuteOf("10:00:00", "06-15-26"));
}

} // namespace
} // namespace lt
