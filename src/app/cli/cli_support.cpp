/*
 * Helpers the commands share: reading option values back out of the checked argument list, loading
 * the configuration and choosing the data file, picking the display choice, and attaching a serial
 * port to the logger link.
 */
#include <algorithm>
#include <filesystem>

#include "app/cli/cli_command.h"
#include "records/data_file_name.h"
#include "shell/config_file.h"

namespace lt::cli {

std::optional<std::string> optionValue(const std::vector<std::string>& arguments,
                                       const std::string& name) {
    // The separated "--name value" form is tried first, then "--name=value". Checked arguments
    // come only in the second form, so {"--record=3"} gives "3".
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i)
        if (arguments[i] == name)
            return arguments[i + 1];
    for (const std::string& a : arguments)
        if (a.starts_with(name + "="))
            return a.substr(name.size() + 1);
    return std::nullopt;
}

bool hasFlag(const std::vector<std::string>& arguments, const std::string& name) {
    return std::find(arguments.begin(), arguments.end(), name) != arguments.end();
}

void loadSettingsAndDataFile(CliContext& context, const std::vector<std::string>& arguments) {
    Program& program = context.program;
    // The configuration is read first, so --file replaces the last-used data file for this run
    // only.
    program.readConfig();
    program.settings.DataFilePath = program.settings.LastDataFilePath;
    if (auto file = optionValue(arguments, "--file")) {
        std::error_code ec;
        const std::filesystem::path path = std::filesystem::absolute(*file, ec);
        // If an absolute path cannot be formed, the text is kept as given.
        program.settings.DataFilePath = ec ? *file : path.string();
    }
    program.window.DataFileName =
        DataFileDisplayName(program.settings.DataFilePath, program.folder);
}

int displayChoiceArgument(const CliContext& context, const std::vector<std::string>& arguments) {
    // Checked to be a display choice before the command runs.
    if (const auto value = optionValue(arguments, "--display"))
        return static_cast<int>(strictNumber(*value).value_or(0));
    return context.program.settings.GridDisplayChoice;
}

// The caller owns the returned port, and the link is attached to that same object.
std::unique_ptr<ui::QtSerialPort> attachLoggerPort(CliContext& context) {
    auto port = std::make_unique<ui::QtSerialPort>(
        ui::discoverPortDevices(context.options.portDevices, context.program.folder.root));
    context.program.link.attachPort(*port);
    return port;
}

} // namespace lt::cli
