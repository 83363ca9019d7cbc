// stamp: sets the time and date of record N, as a Ctrl-click on its "Time" or
// "Date" cell does; without --time and --date it takes the computer's time and
// date, which those boxes offer. Then saves the data file.
#include "app/cli/analysis_support.h"

namespace lt::cli {

int runStamp(CliContext& context, const std::vector<std::string>& arguments) {
    const std::optional<int> record = recordArgument(context, arguments);
    if (!record)
        return kCannotRun;
    Program& program = context.program;
    std::optional<std::string> time = optionValue(arguments, "--time");
    std::optional<std::string> date = optionValue(arguments, "--date");
    if (!time && !date) {
        const DateTime now = program.host.clock.now();
        time = clockTimeText(now);
        date = clockDateText(now);
    }
    if (time && time->find(':') == std::string::npos) {
        context.dialogs.show(kTimeNeedsColons);
        return kCannotRun;
    }
    if (date && date->find('/') == std::string::npos) {
        context.dialogs.show(kDateNeedsSlashes);
        return kCannotRun;
    }
    if (time)
        program.recordCommands.setRecordTime(*record, *time);
    if (date)
        program.recordCommands.setRecordDate(*record, *date);
    return program.writeSavedRecords() ? 0 : 1;
}

} // namespace lt::cli
