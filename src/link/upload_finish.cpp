/*
 * Ends the records pass of an upload. New records with a blank logger clock are stamped with the
 * computer's time, and the records are appended to the saved table and written; only then is the
 * summary shown. When the write succeeds and the setting allows, the logger's clock is read. The
 * user may then be asked to reset it, because it was lost or because it differs from the
 * computer's clock by more than 10 minutes.
 */
#include "link/upload_finish.h"

#include <cstdlib>

#include "core/lenient_parse.h"
#include "core/number_text.h"
#include "link/clock_text.h"
#include "link/logger_clock.h"
#include "records/saved_records.h"

namespace lt {

namespace {

std::string profileReport(const std::string& NextFileName, std::int16_t DoMatch) {
    // With no profile file name, the summary starts with the record count alone.
    if (NextFileName.empty())
        return {};
    if (DoMatch == 1)
        return "Cam Profile file   " + NextFileName +
               "  was already saved from a previous upload,   and   ";
    return "New complete Cam Profile file   " + NextFileName + "   and   ";
}

// Records whose logger clock was blank get the computer's time, marked "*".
int stampBlankClocks(std::span<CamRecord> newRecords, const DateTime& now) {
    // The stamp text is built once, so every stamped record gets the same time and date, each
    // followed by " *".
    const std::string time = loggerTimeText(now) + " *";
    const std::string date = loggerDateText(now) + " *";
    int stamped = 0;
    for (auto it = newRecords.rbegin(); it != newRecords.rend(); ++it) {
        std::string& t = it->fields[field::Time];
        std::string& d = it->fields[field::Date];
        // Both fields must read as zero; a record with a time but no date keeps both as they are.
        if (parseNumber(t) == 0 && parseNumber(d) == 0) {
            t = time;
            d = date;
            ++stamped;
        }
    }
    return stamped;
}

bool storeNewRecords(LinkContext& link, std::span<const CamRecord> newRecords) {
    SavedRecordsContext saved{link.records,     link.settings,     link.window.DataFileName,
                              link.folder,      link.host.dialogs, link.host.events,
                              link.beforeRename};
    // Append adds the new records to the table, and Write then saves the whole table; only the
    // result of the Write decides the return value.
    ReadSavedCamData(saved, SavedDataMode::Append, newRecords);
    link.host.events.processEvents();
    link.client.showNewRecords();
    link.host.events.processEvents();
    const bool written = ReadSavedCamData(saved, SavedDataMode::Write);
    link.host.events.processEvents();
    return written;
}

} // namespace

bool finishRecordsPass(LinkContext& link, std::span<CamRecord> newRecords,
                       const std::string& NextFileName, std::int16_t DoMatch) {
    const DateTime now = link.host.clock.now();
    const int stamped = stampBlankClocks(newRecords, now);
    // Stored before the report, so that the report never claims records that
    // did not reach the disk (the write shows its own error).
    link.observer->stepStarted(UploadStep::Saving, 0);
    if (!storeNewRecords(link, newRecords)) {
        // An empty upload whose write fails shows only the write's own error.
        if (!newRecords.empty())
            link.host.dialogs.show("The " +
                                   trimmedNumberText(static_cast<double>(newRecords.size())) +
                                   " new record(s) of this upload could not be saved: the data "
                                   "file could not be written.  The logger still holds them.");
        return false;
    }
    std::string message = profileReport(NextFileName, DoMatch) +
                          numberText(static_cast<double>(newRecords.size())) +
                          "   new record(s) added to the TOP of the list.";
    if (stamped > 0)
        message += "\r\rBecause the time and date in the logger were blank for " +
                   numberText(stamped) +
                   " record(s), their time and date were set to the time and date of this "
                   "computer now, with an asterisk '*'.";
    link.host.dialogs.show(message);
    // The clock check runs only after a successful write, and is skipped when DontAskLoggerTime is
    // 1.
    if (link.settings.DontAskLoggerTime != 1)
        checkLoggerClock(link, now);
    return true;
}

void checkLoggerClock(LinkContext& link, const DateTime& now) {
    const std::string note =
        "\r\r(Note:  If you do not want this question asked, click on Options at the top, then "
        "'Time/Date Options', then 'Don't Ask About Updating Time if Logger Time is Lost').";
    std::string loggerTime, loggerDate;
    link.observer->stepStarted(UploadStep::ClockCheck, 0);
    // A port gone in the middle has been reported; a question could not be acted on.
    if (!SetLoggerTimeSub(link, 1, loggerTime, loggerDate, 0))
        return;

    std::string question;
    // Both fields read as zero means the clock was lost, and the question is asked whatever the
    // computer's time is.
    if (parseNumber(loggerTime) == 0 && parseNumber(loggerDate) == 0) {
        question = "The logger's time and date have been lost, probably due to pressing the Power "
                   "Button on the side.\r\rDo you want to reset the logger's time and date?";
    } else {
        // A clock text that does not read as a time and date asks nothing:
        // there is no difference to report.
        const std::optional<long> logger = minuteOf(loggerTime, loggerDate);
        const std::optional<long> computer = minuteOf(loggerTimeText(now), loggerDateText(now));
        // A logger at minute 600 and a computer at 611 differ by 11, more than 10, so the question
        // is asked; at 610 nothing is asked.
        if (!logger || !computer || std::labs(*logger - *computer) <= 10)
            return;
        question = "The logger's time is off by more than 10 minutes from this computer's time."
                   "\r\rDo you want to reset the logger's time and date to match this computer?";
    }
    MessageBox box{question + note, "Reset Logger Time and Date?", Buttons::YesNoCancel,
                   Icon::Question, 0};
    // Only Yes calls SetLoggerTimeSub again; No and Cancel both end here.
    if (link.host.dialogs.message(box) == Answer::Yes) {
        std::string time, date;
        SetLoggerTimeSub(link, 0, time, date, 1);
    }
}

} // namespace lt
