// clock: reads the logger's clock, or with --set sets it to the computer's
// time without questions (verified and calibrated as the menu command does).
#include "app/cli/cli_command.h"
#include "link/logger_link.h"

namespace lt::cli {

int runClock(CliContext& context, const std::vector<std::string>& arguments) {
    Program& program = context.program;
    program.readConfig();
    const auto port = attachLoggerPort(context);
    LoggerLink& link = program.link;
    std::string time, date;
    const bool set = hasFlag(arguments, "--set");
    // A port gone in the middle has been reported.
    if (!link.SetLoggerTimeSub(set ? 0 : 1, time, date, set ? 1 : 0))
        return 1;
    if (time.empty() && date.empty()) {
        context.out << "The logger's time and date could not be read.\n";
        return 1;
    }
    context.out << "Logger time and date: " << time << " " << date << '\n';
    return 0;
}

} // namespace lt::cli
