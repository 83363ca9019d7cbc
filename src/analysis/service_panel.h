// The buttons of the main window's service text panel that are more than
// widget behaviour, and the "Cam Data" command whose report the panel shows.
// ("Select All" only focuses and selects the text box: the window does it.)
#pragma once

#include <functional>

#include "core/host.h"
#include "link/link_context.h"
#include "state/program_folder.h"

namespace lt {

// "Close".
inline void ServicePanelClose(ServicePanel& panel) {
    panel.visible = false;
}

// "Clear": asks first; true when the text was emptied.
bool ServicePanelClear(ServicePanel& panel, Dialogs& dialogs, EventPump& events);

// The "Cam Data" button: asks for a raw data file, runs the event finder on
// it, appends the report to the panel and shows the panel in place of the grid.
void CamDataCommand(const ProgramFolder& folder, Dialogs& dialogs, ServicePanel& panel,
                    const std::function<void()>& hideGrid);

} // namespace lt
