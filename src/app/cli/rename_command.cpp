// rename: gives record N a new name, the first line of its comment, with the
// checks of the window's name box; then saves the data file.
#include "app/cli/analysis_support.h"

namespace lt::cli {

int runRename(CliContext& context, const std::vector<std::string>& arguments) {
    const std::optional<int> record = recordArgument(context, arguments);
    if (!record)
        return kCannotRun;
    const std::optional<std::string> typed = optionValue(arguments, "--name");
    if (!typed) {
        context.err << "lobetracker-cli: --name TEXT is missing\n";
        return kCannotRun;
    }
    const std::optional<std::string> name = RecordCommands::checkedName(*typed);
    if (!name) {
        context.dialogs.show(kNameTooLong);
        return kCannotRun;
    }
    Program& program = context.program;
    // The grid the window renames on; the rename rebuilds it.
    program.setUpRecordsGrid();
    program.FillGrid();
    program.recordCommands.applyName(*record, *name);
    return program.writeSavedRecords() ? 0 : 1;
}

} // namespace lt::cli
