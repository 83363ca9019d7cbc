// Exit: the saved records when they changed, the Kestrova hand-off file, the
// configuration. A failing step is reported and the next one still runs.
#include "shell/program.h"

#include <system_error>

#include "core/number_text.h"

namespace lt {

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

void Program::unload() {
    ReadWriteConfig(ConfigDirection::Write, settings, configPath());
}

} // namespace lt
