// upload: "Read Data from Logger" on the logger's port; every message printed.
#include "app/cli/cli_command.h"
#include "link/logger_link.h"

namespace lt::cli {

int runUpload(CliContext& context, const std::vector<std::string>& arguments) {
    loadSettingsAndDataFile(context, arguments);
    Program& program = context.program;
    program.readSavedRecords();
    if (hasFlag(arguments, "--no"))
        context.dialogs.answerQuestionsWith(Answer::No);
    const auto port = attachLoggerPort(context);
    LoggerLink& link = program.link;
    link.ReadDataFromLogger();
    return 0;
}

} // namespace lt::cli
