/*
 * Two actions sit behind the service text panel. One clears its text after a Yes/No/Cancel
 * question. The other loads a raw cam data file, appends its event report to the panel, shows the
 * panel and hides the grid through the caller's callback.
 */
#include "analysis/service_panel.h"

#include "analysis/cam_events.h"
#include "analysis/raw_cam_data.h"
#include "core/text_lines.h"

namespace lt {

bool ServicePanelClear(ServicePanel& panel, Dialogs& dialogs, EventPump& events) {
    MessageBox box;
    box.text = "Clear out the spring tester results from 'Analyze'?";
    box.title = "Clear Results?";
    box.buttons = Buttons::YesNoCancel;
    box.icon = Icon::Question;
    // No and Cancel alike leave the text as it is.
    if (dialogs.message(box) != Answer::Yes)
        return false;
    panel.text.clear();
    events.processEvents();
    return true;
}

void CamDataCommand(const ProgramFolder& folder, Dialogs& dialogs, ServicePanel& panel,
                    const std::function<void()>& hideGrid) {
    FileDialog dialog;
    dialog.title = "Open a File";
    dialog.initialFolder = folder.dataFolder().string();
    dialog.mustExist = true;
    const std::optional<std::string> file = dialogs.openFile(dialog);
    if (!file)
        return;
    const FileRead read = readFile(*file, kMaxRawCamDataBytes);
    if (read.tooLarge()) {
        dialogs.show(fileTooLargeText(*file, kRawCamDataWhat, read.size));
        return;
    }
    // A file that could not be read gives an empty text, which still goes through the event
    // finder.
    RawCamData data = readRawCamData(read.bytes.value_or(std::string{}));
    panel.text += FindCamEvents(data) + "\r\n";
    panel.visible = true;
    if (hideGrid)
        hideGrid();
}

} // namespace lt
