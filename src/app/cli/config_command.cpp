// config: the settings read from AFConfig.qmi, one "Name = value" a line.
#include "app/cli/cli_command.h"
#include "core/number_text.h"
#include "shell/config_file.h"

namespace lt::cli {

int runConfig(CliContext& context, const std::vector<std::string>&) {
    Settings& settings = context.program.settings;
    context.program.readConfig();
    for (const ConfigLine& line : configLayout(settings)) {
        if (line.name.empty())
            continue;
        context.out << line.name << " = "
                    << (line.integer ? trimmedNumberText(*line.integer) : *line.text) << '\n';
    }
    return 0;
}

} // namespace lt::cli
