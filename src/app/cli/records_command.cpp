// records: the records grid of the current data file (or --file PATH) as the
// export to text lays it out, for a display choice, at the grid width of a
// main window of the default size; with --csv the same columns as CSV.
#include "app/cli/cli_command.h"
#include "records/grid_columns.h"
#include "shell/records_table_text.h"

namespace lt::cli {

int runRecords(CliContext& context, const std::vector<std::string>& arguments) {
    loadSettingsAndDataFile(context, arguments);
    const int display = displayChoiceArgument(context, arguments);
    if (hasFlag(arguments, "--csv")) {
        context.out << recordsTableCsv(context.program, display);
        return 0;
    }
    for (const std::string& line : recordsTableText(context.program, display))
        context.out << line << '\n';
    return 0;
}

} // namespace lt::cli
