// export [--display N] [--file PATH] [--listing --record N]: writes Export.txt
// as the window's export does, the records grid at a display choice or the
// data listing of a record's profile, and prints its path.
#include "app/cli/graph_command.h"
#include "shell/records_table_text.h"

namespace lt::cli {

namespace {

int printPath(CliContext& context, const std::optional<std::filesystem::path>& path) {
    if (!path)
        return 1;
    context.out << path->string() << '\n';
    return 0;
}

int exportListing(CliContext& context, const std::vector<std::string>& arguments) {
    GraphSession session(context);
    if (!session.open(arguments))
        return kCannotRun;
    // Only the listing is asked for: no events report beside it.
    context.program.settings.GraphReportChoice = 0;
    // A record without a profile file gets the window's message.
    if (!session.draw(arguments))
        return kCannotRun;
    return printPath(context, context.program.writeExport(ExportLayout::ProfileListing));
}

int exportGrid(CliContext& context, const std::vector<std::string>& arguments) {
    loadSettingsAndDataFile(context, arguments);
    Program& program = context.program;
    fillRecordsTable(program, displayChoiceArgument(context, arguments));
    return printPath(context, program.writeExport(ExportLayout::Grid));
}

} // namespace

int runExport(CliContext& context, const std::vector<std::string>& arguments) {
    const bool listing = hasFlag(arguments, "--listing");
    if (!listing && optionValue(arguments, "--record")) {
        context.err << "lobetracker-cli: --record N goes with --listing\n";
        return kCannotRun;
    }
    if (listing && optionValue(arguments, "--display")) {
        context.err << "lobetracker-cli: --display N does not go with --listing\n";
        return kCannotRun;
    }
    return listing ? exportListing(context, arguments) : exportGrid(context, arguments);
}

} // namespace lt::cli
