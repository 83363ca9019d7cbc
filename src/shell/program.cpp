#include "shell/program.h"

#include "records/adjust_grid.h"
#include "records/fill_grid.h"
#include "records/data_file_name.h"
#include "shell/kestrova_instructions.h"
#include "shell/leftover_saves.h"

namespace lt {

Program::Program(ProgramFolder folder_, HostServices host_)
    : folder(std::move(folder_)), host(host_), menu(buildMainMenu()),
      startupTip(settings.HelpTipState) {
    // The export and the profile graph bring these buttons' commands.
    for (Control c : {Control::ExportButton, Control::GraphButton})
        layout[c].enabled = false;
    link.hooks().FillGrid = [this] { FillGrid(); };
    link.hooks().graphShown = [this] { return !layout[Control::RecordsGrid].visible; };
    for (const char* command : {"mnuComPort", "mnuLoggerTime"})
        menu.setEnabled(command, true);
    // The window and the command-line tool both start here.
    removeLeftoverSaves(folder);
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

void Program::adoptDataFile(const std::string& path) {
    settings.LastDataFilePath = path;
    WriteCaption(path);
}

SavedRecordsContext Program::savedRecordsContext() {
    return {records,      settings,    window.DataFileName, folder,
            host.dialogs, host.events, beforeRename};
}

bool Program::readSavedRecords() {
    SavedRecordsContext context = savedRecordsContext();
    return ReadSavedCamData(context, SavedDataMode::Read);
}

bool Program::writeSavedRecords() {
    SavedRecordsContext context = savedRecordsContext();
    return ReadSavedCamData(context, SavedDataMode::Write);
}

void Program::FillGrid() {
    FillGridContext context{grid,
                            records,
                            settings,
                            comments,
                            window.CompRatiosStale,
                            host.dialogs,
                            host.events,
                            textMeasure(),
                            hooks.markBaselineRow,
                            hooks.recomputeCompRatios,
                            &unfoundCompRatios};
    lt::FillGrid(context);
}

void Program::AdjustGrid1() {
    lt::AdjustGrid1(grid, layout.displayIndex, settings.GridDisplayChoice,
                    layout[Control::RecordsGrid].rect.width, host.events);
}

void Program::displayChoicePicked(int index) {
    layout.displayIndex = index;
    if (window.CamMode == 1)
        AdjustGrid1();
}

CommentEditing Program::commentEditing() {
    return {comments, grid, records, window.DataChanged, [this] { FillGrid(); }};
}

void Program::gridMousePressed(MouseButton button, bool ctrlAlone, int xTwips) {
    gridMousePress(grid, button, ctrlAlone, xTwips, host.dialogs);
}

void Program::gridSelectionChanged(int firstRow, int lastRow) {
    grid.currentRow = firstRow;
    grid.selEndRow = lastRow;
}

void Program::GridClick(int HelpRow) {
    // A click works on one row: a selection of several collapses to its start.
    grid.clickedMultiRowSelection = grid.multiRowSelection();
    grid.selectSingleRow(grid.currentRow);
    if (hooks.baselinePick && !hooks.baselinePick(HelpRow))
        return;
    commentEditing().showRecordComment(HelpRow);
    if (hooks.baselineCtrlClick)
        hooks.baselineCtrlClick(HelpRow);
}

void Program::recordCommentChanged(const std::string& text) {
    commentEditing().recordCommentChanged(text);
}
void Program::recordCommentLostFocus() {
    commentEditing().recordCommentLostFocus();
}
void Program::fileCommentChanged(const std::string& text) {
    commentEditing().fileCommentChanged(text);
}

void Program::saveCommentPressed() {
    if (window.CamMode != 1)
        return;
    grid.FillingGrid = 0;
    FillGrid();
}

void Program::showKestrovaHelp() {
    host.dialogs.show(window.KestrovaInstructions);
}

void Program::showAbout() {
    MessageBox box;
    box.title = menu.item("mnuAbout").caption;
    box.text = window.ModeProductName + " v1.10\r\rCompanion program of the " +
               window.LoggerModelName + " cam-profile data logger.\r\rQuillmark Inc.";
    host.dialogs.message(box);
}

void Program::showKestrovaInstructions() {
    window.KestrovaInstructions = kKestrovaInstructions;
    menu.setVisible("mnuKestrovaHelp", true);
    host.dialogs.show(std::string(kKestrovaWelcome) + window.KestrovaInstructions);
}

} // namespace lt
