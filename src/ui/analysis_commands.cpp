#include "ui/analysis_commands.h"

#include "analysis/comp_ratio_commands.h"
#include "analysis/comp_ratio_update.h"
#include "analysis/service_panel.h"
#include "shell/update_form.h"
#include "ui/twips.h"

namespace lt::ui {

AnalysisCommands::AnalysisCommands(Program& program, QWidget& client, QObject* parent)
    : QObject(parent), program_(program), client_(client), context_{program.folder,
                                                                    program.settings,
                                                                    program.window,
                                                                    program.records,
                                                                    program.host.dialogs,
                                                                    program.host.events,
                                                                    state_,
                                                                    &program.grid,
                                                                    [&program] { return program.writeSavedRecords(); }} {
    panel_ = new ServicePanelView(program.link.panel(), program.host.dialogs, program.host.events,
                                  &client);
    program.hooks.recomputeCompRatios = [this] { UpdateCompRatios(context_); };
    for (const char* name : {"mnuCRFind", "mnuCRDontFind", "mnuPressureSensorRange"})
        if (program.menu.has(name))
            program.menu.setEnabled(name, true);
    refresh();
}

AnalysisCommands::~AnalysisCommands() {
    program_.hooks.recomputeCompRatios = nullptr;
}

bool AnalysisCommands::menuChosen(const std::string& name) {
    const MainWindowRefresh refresh{
        [this] { UpdateForm(program_.settings, program_.window, program_.menu); },
        [this] { program_.SwitchToTC(); }, [this] { relayOut(); }};
    if (name == "mnuCRFind")
        mnuCRFind(program_.settings, program_.window, refresh);
    else if (name == "mnuCRDontFind")
        mnuCRDontFind(program_.settings, refresh);
    else if (name == "mnuCRSettings")
        mnuCRSettings(program_.settings, program_.window, program_.host.dialogs, {});
    else if (name == "mnuPressureSensorRange")
        mnuPressureSensorRange(program_.settings, program_.host.dialogs);
    else
        return false;
    this->refresh();
    emit changed();
    return true;
}

void AnalysisCommands::camData() {
    CamDataCommand(program_.folder, program_.host.dialogs, program_.link.panel(),
                   [this] { program_.layout[Control::RecordsGrid].visible = false; });
    refresh();
    emit changed();
}

void AnalysisCommands::refresh() {
    panel_->refresh();
    // Until the calculator window exists, its settings page cannot open.
    if (program_.menu.has("mnuCRSettings"))
        program_.menu.setEnabled(
            "mnuCRSettings", compRatioSettingsEnabled(program_.settings, program_.window, false));
}

void AnalysisCommands::relayOut() {
    const QWidget* window = client_.window();
    program_.resized(toTwips(window->width() + kFrameWidthPixels),
                     toTwips(window->height() + kFrameHeightPixels));
}

} // namespace lt::ui
