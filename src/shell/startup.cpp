// Start-up up to the window being shown.
#include "shell/program.h"

#include "shell/service_settings.h"

#include "records/grid_columns.h"
#include "shell/read_loop_measure.h"

namespace lt {

void Program::start(const std::vector<std::string>& arguments) {
    advanced.setCodes(loadServiceSettings(folder.root));
    window.LaunchedByKestrova = 0;
    for (const std::string& argument : arguments)
        if (argument.find("/ELB") != std::string::npos)
            window.LaunchedByKestrova = 1;
    readConfig();
    SwitchToTC();
    // The gauge faces and the strip chart's state belong to the graph engine,
    // which lays them out when it is first used.
    WriteCaption(settings.DataFilePath);
    layout[Control::UnitsLabel2].visible = false;
    layout[Control::GraphArea].visible = false;
    fillDisplayList();
    window.ReadTimeoutCycles = measureReadTimeoutCycles(host.events, host.clock);
    window.StopRequested = 1;
}

void Program::readConfig() {
    const ConfigResult read = ReadWriteConfig(ConfigDirection::Read, settings, configPath());
    if (read.readError)
        host.dialogs.show(configReadErrorText(*read.readError, configPath()));
}

void Program::fillDisplayList() {
    layout.displayItems.assign(kDisplayChoices.begin(), kDisplayChoices.end());
    const int choice = settings.GridDisplayChoice;
    // A choice the list does not hold leaves it without a selection.
    const bool valid = choice >= 0 && choice < static_cast<int>(kDisplayChoices.size());
    // Selecting the entry runs the list's own handler, as a pick by the user does.
    displayChoicePicked(valid ? choice : -1);
}

} // namespace lt
