// The data-file commands of the File menu, on this program's records and window.
#include "shell/program.h"

namespace lt {

// A new DataFiles is built on every call. It is bound to the program's members and to callbacks
// that read and write saved records, refill the grid, adopt a new file path and redraw the state.
DataFiles Program::dataFiles() {
    return DataFiles({settings, window, records, grid, comments, folder, host.dialogs, host.events,
                      [this] { readSavedRecords(); }, [this] { return writeSavedRecords(); },
                      [this] { FillGrid(); },
                      [this](const std::string& path) { adoptDataFile(path); },
                      [this] { view_->showState(); }});
}

void Program::addFileCommands() {
    commands.add({"mnuFileNew", [this] { dataFiles().New(); }});
    commands.add({"mnuFileOpen", [this] { dataFiles().Open(); }});
    commands.add({"mnuFileSave", [this] { dataFiles().Save(); }});
    commands.add({"mnuFileSaveAs", [this] { dataFiles().SaveAs(); }});
}

} // namespace lt
