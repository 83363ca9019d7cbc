// save-as: writes the current data file (or --file PATH) under another name,
// as "Save As" does, with PATH for the name the dialog would give.
#include <filesystem>
#include <system_error>

#include "app/cli/cli_command.h"

namespace lt::cli {

namespace {
std::string absolutePath(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.string();
}
} // namespace

int runSaveAs(CliContext& context, const std::vector<std::string>& arguments) {
    const std::string target = absolutePath(arguments.at(0));
    loadSettingsAndDataFile(context, arguments);
    Program& program = context.program;
    if (const auto file = optionValue(arguments, "--file")) {
        std::error_code ec;
        // A copy of a file that is not there would be an empty data file.
        if (!std::filesystem::exists(program.settings.DataFilePath, ec)) {
            context.err << "lobetracker-cli: no such data file: " << *file << '\n';
            return kCannotRun;
        }
    }
    program.readSavedRecords();
    // The read has said why; its records are not in the table to be copied.
    if (program.records.unreadFile)
        return 1;
    context.dialogs.answerSaveWith(target);
    DataFiles files = program.dataFiles();
    const SaveAsEnd end = files.SaveAs();
    if (files.reservedNamesRefused > 0)
        return kCannotRun;
    if (!files.shortNameTaken.empty()) {
        context.err << "lobetracker-cli: the shortened name is taken, not replaced: "
                    << files.shortNameTaken << '\n';
        return kCannotRun;
    }
    return end == SaveAsEnd::Saved ? 0 : 1;
}

} // namespace lt::cli
