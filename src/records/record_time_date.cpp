// Correcting a record's time or date: a Ctrl-click on its "Time" or "Date" cell.
#include "core/format_pattern.h"
#include "records/record_commands.h"
#include "records/record_text.h"

namespace lt {

namespace {

// Asks until the answer holds the separator; nothing when cancelled.
std::optional<std::string> askWithSeparator(Dialogs& dialogs, const InputBox& box, char separator,
                                            const char* refusal) {
    // Only the separator's presence is checked: "1:2" and "12:00:00:99" both pass, and the text is
    // kept as typed.
    for (;;) {
        std::optional<std::string> typed = dialogs.input(box);
        if (!typed || typed->empty())
            return std::nullopt;
        if (typed->find(separator) != std::string::npos)
            return typed;
        dialogs.show(refusal);
    }
}

} // namespace

// The default answers offered in the prompts, taken from the host clock.
std::string clockTimeText(const DateTime& when) {
    return formatDateTime(when, "hh:nn:ss");
}

std::string clockDateText(const DateTime& when) {
    return formatDateTime(when, "mm/dd/yy");
}

// Only explains the Ctrl-click; it changes nothing.
void RecordCommands::resetRecordTimeDate() {
    host_.dialogs.show("To reset the time or date for a particular record, click on the time or "
                       "date while holding down the Ctrl key.");
}

// A refused answer shows kTimeNeedsColons and asks again with the same default.
void RecordCommands::timeTarget(int HelpRow) {
    const std::optional<std::string> time = askWithSeparator(
        host_.dialogs,
        {"Enter the new Time you want to use in 24 hour (military time) HH:MM:SS format, 2 "
         "numbers for each and separated by colons ':'.  The current computer Time is already "
         "entered and just press 'Enter' to accept it.",
         "Enter Desired Time", clockTimeText(host_.clock.now())},
        ':', kTimeNeedsColons);
    // Nothing changes when the prompt was cancelled or left empty.
    if (time)
        setRecordTime(HelpRow, *time);
}

void RecordCommands::dateTarget(int HelpRow) {
    const std::optional<std::string> date = askWithSeparator(
        host_.dialogs,
        {"Enter the new Date you want to use in MM/DD/YY format, 2 numbers for each and "
         "separated by slashes '/'.  The current computer Date is already entered and just "
         "press 'Enter' to accept it.",
         "Enter Desired Date", clockDateText(host_.clock.now())},
        '/', kDateNeedsSlashes);
    if (date)
        setRecordDate(HelpRow, *date);
}

void RecordCommands::setRecordTime(int HelpRow, const std::string& time) {
    // Field Time shows in grid column 1 and field Date in column 2; these column numbers are fixed
    // here, not looked up.
    setField(HelpRow, field::Time, 1, time);
}

void RecordCommands::setRecordDate(int HelpRow, const std::string& date) {
    setField(HelpRow, field::Date, 2, date);
}

// Grid cell and record field get the same text, and a row that is not a record row changes
// neither.
void RecordCommands::setField(int HelpRow, int fieldNumber, int column, const std::string& text) {
    if (!isRecordRow(HelpRow))
        return;
    // One line that is no marker line, so the saved file reads it back.
    std::string safe = safeFieldText(text);
    host_.grid.setCell(HelpRow, column, safe);
    host_.records.record(HelpRow).fields[static_cast<std::size_t>(fieldNumber)] = std::move(safe);
    // Written at exit like any other change.
    host_.DataChanged = 1;
}

} // namespace lt
