// records: the records grid of the current data file (or --file PATH) as the
// export to text lays it out, for a display choice, at the grid width of a
// main window of the default size.
#include <charconv>

#include "app/cli/cli_command.h"
#include "records/grid_columns.h"
#include "shell/records_table_text.h"

namespace lt::cli {

int runRecords(CliContext& context, const std::vector<std::string>& arguments) {
    loadSettingsAndDataFile(context, arguments);
    Program& program = context.program;
    int display = program.settings.GridDisplayChoice;
    if (const auto value = optionValue(arguments, "--display")) {
        const char* end = value->data() + value->size();
        const auto [stop, error] = std::from_chars(value->data(), end, display);
        if (error != std::errc() || stop != end || display < 0 ||
            display >= static_cast<int>(kDisplayChoices.size())) {
            context.err << "lobetracker-cli: --display takes a number from 0 to 5, not \"" << *value
                        << "\"\n";
            return kCannotRun;
        }
    }
    for (const std::string& line : recordsTableText(program, display))
        context.out << line << '\n';
    return 0;
}

} // namespace lt::cli
