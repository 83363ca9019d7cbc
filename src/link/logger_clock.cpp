/*
 * Reads, sets and checks the logger's clock over the serial port. SetLoggerTimeSub reads the
 * clock, then, unless only checking, takes the wanted time and date from the computer or from
 * askWantedTimeAndDate, sends them in an "SD" command, reads the clock back and compares the two.
 * A match is followed by calibrateClockTimer. A lost port at any step is reported once and makes
 * the call return false; every other outcome, a refusal or a mismatch included, returns true.
 */
#include "link/logger_clock.h"

#include "core/number_text.h"
#include "link/clock_text.h"

namespace lt {

namespace {

// computerTime and computerDate are filled only once the reply had two line ends, which any
// non-empty TempTime implies.
struct ClockReading {
    bool portOpened = false;
    bool lost = false; // the port went away: reported, nothing read
    std::string reply; // as far as the parse cut it down
    std::string computerTime;
    std::string computerDate;
};

// Opens the port, wakes the logger and asks for its clock.
ClockReading readLoggerClock(LinkContext& link, std::string& TempTime, std::string& TempDate) {
    ClockReading reading;
    LoggerPort line = link.line();
    if (!line.OpenLoggerPort())
        return reading;
    reading.portOpened = true;
    // The caller's texts are cleared only once the port opened; a failed open leaves them as they
    // were.
    TempTime.clear();
    TempDate.clear();
    line.WakeLogger();
    if (!line.lost()) {
        line.WaitSeconds(0.5);
        line.writePieces({"D", "D", "\r"});
        line.WaitSeconds(1.5);
        reading.reply = line.read();
    }
    // A reply cut short could read as another time.
    if (line.lost()) {
        reading.lost = true;
        reading.reply.clear();
        link.host.dialogs.show(lostPortText("reading the logger's clock"));
        return reading;
    }
    // Text up to the first line end is dropped and the second line end closes the reply: from
    // "<first line>\r\n13:05:00 <date>\r\n", TempTime becomes "13:05:00" and TempDate the text
    // after the blank. A reply with no blank leaves TempTime empty.
    const std::size_t firstEnd = reading.reply.find("\r\n");
    if (firstEnd == std::string::npos)
        return reading;
    reading.reply.erase(0, firstEnd + 2);
    const std::size_t secondEnd = reading.reply.find("\r\n");
    if (secondEnd == std::string::npos)
        return reading;
    reading.reply.erase(secondEnd);
    const std::size_t blank = reading.reply.find(' ');
    if (blank != std::string::npos) {
        auto trimmed = [](std::string text) {
            // An all-blank text comes out empty: find_first_not_of's npos is clamped to the size,
            // and find_last_not_of's npos plus one is 0.
            text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
            text.erase(text.find_last_not_of(' ') + 1);
            return text;
        };
        TempTime = trimmed(reading.reply.substr(0, blank));
        TempDate = trimmed(reading.reply.substr(blank + 1));
    }
    const DateTime now = link.host.clock.now();
    reading.computerTime = loggerTimeText(now);
    reading.computerDate = loggerDateText(now);
    return reading;
}

// Wanted minus read-back time in minutes, 0 to 1439; nothing when a time
// does not read. Kept whole: taken modulo 60, a clock that stayed whole
// hours away from the wanted time would pass as set.
std::optional<long> minutesOff(const std::string& wanted, const std::string& got) {
    const std::optional<long> a = minuteOfDay(wanted);
    const std::optional<long> b = minuteOfDay(got);
    if (!a || !b)
        return std::nullopt;
    // Seconds do not count. Wanted 12:00 with 11:59 read back gives 1; with 12:01 read back it
    // gives -1 + 1440 = 1439; wanted 00:00 with 23:59 gives 1 across midnight.
    const long d = *a - *b;
    return d < 0 ? d + 1440 : d;
}

bool askWantedTimeAndDate(LinkContext& link, const std::string& TempTime,
                          const std::string& TempDate, const ClockReading& reading,
                          std::string& time, std::string& date) {
    Dialogs& dialogs = link.host.dialogs;
    MessageBox change{"Current Logger Time and Date are:\r\r   " + TempTime + " " + TempDate +
                          "\r\rDo you want to change it?",
                      "Change Time and/or Date?", Buttons::YesNo, Icon::Question, 1};
    // Any No, cancel or empty entry returns false, and the caller then sends nothing.
    if (dialogs.message(change) != Answer::Yes)
        return false;
    for (;;) {
        const std::optional<std::string> typed = dialogs.input(
            {"Enter the new Time you want to use in 24 hour (military time) HH:MM:SS format, 2 "
             "numbers for each and separated by colons ':'.  The current computer Time is already "
             "entered and just press 'Enter' to accept it.",
             "Enter Desired Time", reading.computerTime});
        if (!typed || typed->empty())
            return false;
        time = *typed;
        // Only a colon here, and a slash below, is checked for; the numbers go out as typed.
        if (time.find(':') != std::string::npos)
            break;
        dialogs.show("You must use colons in the time.  Try again.");
    }
    for (;;) {
        const std::optional<std::string> typed = dialogs.input(
            {"Enter the new Date you want to use in MM/DD/YY format, 2 numbers for each and "
             "separated by slashes '/'.  The current computer Date is already entered and just "
             "press 'Enter' to accept it.",
             "Enter Desired Date", reading.computerDate});
        if (!typed || typed->empty())
            return false;
        date = *typed;
        if (date.find('/') != std::string::npos)
            break;
        dialogs.show("You must use slashes in the date.  Try again.");
    }
    MessageBox use{"Do you want to reset the Time and Date to:\r\r   " + time + " " + date + "\r\r",
                   "Use New Time and Date?", Buttons::YesNo, Icon::Question, 1};
    return dialogs.message(use) == Answer::Yes;
}

// False when the port went away (reported): nothing was calibrated.
bool calibrateClockTimer(LinkContext& link) {
    link.busy(true);
    link.host.events.processEvents();
    LoggerPort line = link.line();
    line.openedEarlier();
    line.writePieces({"C", "C"});
    line.write("\r");
    bool resent = false;
    int polls = 0;
    // At most two passes: the first '?' in the reply resends "CC\r" once and starts the wait, the
    // text and the poll count over; a later '?' gets no resend.
    for (bool cycle = true; cycle;) {
        cycle = false;
        line.WaitSeconds(0.05);
        line.WaitSeconds(5);
        std::string collected;
        polls = 0;
        for (;;) {
            collected += line.read();
            if (line.lost()) {
                link.busy(false);
                link.host.dialogs.show(lostPortText("the clock timer calibration"));
                return false;
            }
            if (collected.find('?') != std::string::npos && !resent) {
                line.WaitSeconds(0.5);
                line.write("CC\r");
                line.WaitSeconds(0.2);
                resent = true;
                cycle = true;
                break;
            }
            // A " 0\r\n" ends the wait; without it up to 11 one-second polls follow the 5-second
            // wait, and polls reaching 11 picks the drift message over the calibrated one.
            if (collected.size() >= 6 && collected.find(" 0\r\n") != std::string::npos)
                break;
            line.WaitSeconds(1);
            if (++polls > 10)
                break;
        }
    }
    link.busy(false);
    link.host.events.processEvents();
    link.host.dialogs.show(polls < 11 ? "Clock Timer calibrated."
                                      : "Timer calibration shows very slight drift.");
    return true;
}

} // namespace

bool SetLoggerTimeSub(LinkContext& link, std::int16_t JustCheckingFlag, std::string& TempTime,
                      std::string& TempDate, std::int16_t DontAsk) {
    const ClockReading reading = readLoggerClock(link, TempTime, TempDate);
    if (reading.lost)
        return false;
    // A port that did not open returns true; JustCheckingFlag 1 stops once TempTime and TempDate
    // are filled.
    if (!reading.portOpened || JustCheckingFlag == 1)
        return true;
    Dialogs& dialogs = link.host.dialogs;
    if (TempTime.empty()) {
        dialogs.show("Time and date did not come in as it was expected, but came in as: \r\r" +
                     reading.reply +
                     "\r\rYou may also want to try uploading some recorded data from the logger "
                     "first to establish and/or check communications and then try setting time "
                     "again.");
        return true;
    }
    // DontAsk 1 sends the computer's time and date taken at the first read, with no dialog.
    std::string time = reading.computerTime;
    std::string date = reading.computerDate;
    if (DontAsk != 1 && !askWantedTimeAndDate(link, TempTime, TempDate, reading, time, date))
        return true;

    {
        LoggerPort line = link.line();
        line.openedEarlier();
        const std::string request = "SD " + time + " " + date + "\r\n";
        // One character per write, 0.05 s apart: with the computer's texts, "SD " + 8 + " " + 8 +
        // "\r\n" is 22 characters, about 1.1 s.
        for (char c : request) {
            line.write(std::string_view(&c, 1));
            line.WaitSeconds(0.05);
        }
        // The reply is read only to learn whether the port was lost; its text is not used.
        line.read();
        if (line.lost()) {
            TempTime.clear();
            TempDate.clear();
            dialogs.show(lostPortText("setting the logger's clock"));
            return false;
        }
    }
    // The read-back overwrites TempTime and TempDate with what the logger now holds, which the
    // comparison and the mismatch message use.
    const ClockReading readBack = readLoggerClock(link, TempTime, TempDate);
    if (readBack.lost)
        return false;
    if (!readBack.portOpened)
        return true;

    const std::optional<long> off = minutesOff(time, TempTime);
    // Set means the date texts match character for character and the read-back is at the wanted
    // minute or one behind it.
    const bool isSet = TempDate == date && off && *off <= 1;
    if (!isSet) {
        dialogs.show(
            "Your date and time did not get set in the logger like you may have wanted."
            "\r\r  You wanted:" +
            time + " " + date + "\r\r  You Got:     " + TempTime + " " + TempDate + "\r\r" +
            (TempDate.empty() ? "Be sure the logger is still 'awake' (the LCD screen is on).\r\r"
                              : "") +
            "You may want to try this again.");
        return true;
    }
    dialogs.show("Time and Date correctly reset.\r\rPlease wait while clock timer is calibrated, "
                 "about 10 seconds.");
    // The calibration's result becomes the call's: false only when the port went away during it.
    return calibrateClockTimer(link);
}

void ReadAndResetLoggerTime(LinkContext& link) {
    // Asks before changing anything; the read texts and the result are dropped.
    std::string time, date;
    SetLoggerTimeSub(link, 0, time, date, 0);
}

} // namespace lt
