// resave: reads the data file and writes it back, as opening and saving do.
#include "app/cli/cli_command.h"

namespace lt::cli {

int runResave(CliContext& context, const std::vector<std::string>& arguments) {
    loadSettingsAndDataFile(context, arguments);
    context.program.readSavedRecords();
    return context.program.writeSavedRecords() ? 0 : 1;
}

} // namespace lt::cli
