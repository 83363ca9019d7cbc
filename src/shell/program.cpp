#include "shell/program.h"

#include <system_error>

#include "core/number_text.h"
#include "shell/config_file.h"
#include "shell/data_file_name.h"

namespace lt {

Program::Program(ProgramFolder folder_, HostServices host_)
    : folder(std::move(folder_)), host(host_) {}

void Program::start(const std::vector<std::string>& arguments) {
    window.LaunchedByKestrova = 0;
    for (const std::string& argument : arguments)
        if (argument.find("/ELB") != std::string::npos)
            window.LaunchedByKestrova = 1;
    ReadWriteConfig(ConfigDirection::Read, settings, configPath());
    SwitchToTC();
    WriteCaption(settings.DataFilePath);
}

void Program::SwitchToTC() {
    window.CamMode = 1;
    if (window.ModeSetupCount < 20)
        ++window.ModeSetupCount;
    if (settings.FlowUnits.empty())
        settings.FlowUnits = "CFM";
    folder.DataFolder = "/Lobetrack Files";
    folder.TextFolder = "/Text/";
    window.ModeProductName = "Lobetracker";
    window.LoggerModelName = "Logvane Micro - Lobetracker";
    settings.FlowUnits = "Lift";
    window.NumTraces = 2;
    settings.StripChartTime = 240;
    settings.DataFilePath = settings.LastDataFilePath;
    window.DataFileName = DataFileDisplayName(settings.DataFilePath, folder);
    readSavedRecords();
    host.events.processEvents();
}

void Program::WriteCaption(const std::string& TempFN) {
    if (!TempFN.empty()) {
        settings.DataFilePath = TempFN;
        window.DataFileName = DataFileDisplayName(settings.DataFilePath, folder);
    } else {
        window.DataFileName = kUntitled;
        settings.DataFilePath = folder.rootText() + folder.DataFolder + "/" + kUntitled;
    }
    window.caption = captionFor(window.DataFileName);
}

SavedRecordsContext Program::savedRecordsContext() {
    return {records, settings, window.DataFileName, folder, host.dialogs, host.events, beforeRename};
}

bool Program::readSavedRecords() {
    SavedRecordsContext context = savedRecordsContext();
    return ReadSavedCamData(context, SavedDataMode::Read);
}

bool Program::writeSavedRecords() {
    SavedRecordsContext context = savedRecordsContext();
    return ReadSavedCamData(context, SavedDataMode::Write);
}

void Program::showExitError(int errorNumber) {
    host.dialogs.show("Exit Err = " + numberText(errorNumber));
}

void Program::exitSequence() {
    if (window.DataChanged == 1)
        writeSavedRecords();
    if (window.LaunchedByKestrova == 1) {
        if (window.ReturnToKestrova == 1) {
            host.dialogs.show("Returning to Kestrova with data.");
        } else {
            host.dialogs.show("Returning to Kestrova without data.");
        }
    }
    if (window.LaunchedByKestrova != 1 || window.ReturnToKestrova != 1) {
        std::error_code ec;
        std::filesystem::remove(folder.file(kKestrovaHandOffFile), ec);
        if (ec)
            showExitError(fileErrorFromErrno(ec.value()).number);
    }
    host.events.processEvents();
    const ConfigResult written = ReadWriteConfig(ConfigDirection::Write, settings, configPath());
    if (written.writeError)
        showExitError(written.writeError->number);
}

} // namespace lt
