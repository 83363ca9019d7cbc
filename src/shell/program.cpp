/*
 * Sets up one run of the program and routes window events, grid clicks and comment edits to the
 * record, baseline, comment and analysis helpers. The constructor hands each helper references to
 * the shared settings, window state, records, grid and folder, along with callbacks into Program.
 * Each member is built before any helper that uses it only because of its place in the header's
 * declaration order, so reordering members breaks construction. Until the platform attaches its
 * parts, view_ points at the headless view and the engine draws on NoCanvas panels. Contexts for
 * saved records, grid filling and comment editing are rebuilt from the members on each call.
 */
#include "shell/program.h"

#include <utility>

#include "analysis/profile_graph_reader.h"
#include "records/adjust_grid.h"
#include "records/data_file_name.h"
#include "records/fill_grid.h"
#include "shell/kestrova_instructions.h"
#include "shell/leftover_saves.h"

namespace lt {

// The callbacks capture this and read view_ only when they run, so they reach whatever view is
// attached at that moment, not the headless one from construction time.
Program::Program(ProgramFolder folder_, HostServices host_)
    : folder(std::move(folder_)), host(host_), menu(buildMainMenu()),
      startupTip(settings.HelpTipState), analysis{folder,
                                                  settings,
                                                  window,
                                                  records,
                                                  host.dialogs,
                                                  viewEvents_,
                                                  compRatio,
                                                  &grid,
                                                  [this] { return writeSavedRecords(); },
                                                  &unfoundCompRatios},
      engine(GraphHost{settings, window, viewEvents_, host.clock},
             {&noCanvases_[0], &noCanvases_[1], &noCanvases_[2]}, noMotionCanvas_),
      graph(ProfileGraphHost{engine, settings, window, grid, records, folder, host.dialogs,
                             viewEvents_, launcher_, profileReaderFor(analysis),
                             [this] { view_->showState(); }, [this] { exitProgram(); },
                             [this] { updateForm(); },
                             [this] {
                                 // The layout's graph state is updated before the view is told to
                                 // show it.
                                 showGraphState();
                                 view_->showState();
                             }}),
      baseline(BaselineHost{grid, settings, window.DataFileName, folder, host.dialogs, host.events,
                            [this] { updateForm(); }}),
      recordCommands(RecordCommandsHost{grid, records, settings, window.DataChanged, folder,
                                        host.dialogs, host.clock, comments,
                                        [this] { FillGrid(); }}),
      advanced(
          window, host.dialogs, ServiceSettings{}, [this] { updateForm(); },
          [this] {
              SwitchToTC();
              // A graph on screen stays.
              showGraphState();
          }),
      help{folder, host.dialogs, host.events, launcher_},
      link(settings, window, records, folder, host, beforeRename, *this),
      live(LiveReadingsParts{settings, window, folder, host, launcher_, engine, link.live()}) {
    // Runs after link and compRatio are both built, so the link can reach the "Please Wait" panel.
    link.attachPleaseWait(compRatio.pleaseWait);
    addCommands();
    // The commands must be added before refreshMenus copies their enabled and checked marks onto
    // the menu.
    refreshMenus();
    // The window and the command-line tool both start here.
    removeLeftoverSaves(folder);
}

void Program::WriteCaption(const std::string& TempFN) {
    // An empty name means Untitled: the path becomes rootText() + DataFolder + "/" + kUntitled,
    // and the caption uses kUntitled.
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
    WriteCaption(path);
    // None is "Untitled" in the data folder, which a later set-up keeps too.
    settings.LastDataFilePath = settings.DataFilePath;
}

SavedRecordsContext Program::savedRecordsContext() {
    // Built fresh on each call from references to the current members, so it never holds stale
    // values.
    return {records,      settings,    window.DataFileName, folder,
            host.dialogs, host.events, beforeRename};
}

bool Program::readSavedRecords() {
    SavedRecordsContext context = savedRecordsContext();
    // Reading and writing share one routine, chosen by mode; its result is passed straight back.
    // writeSavedRecords is also the save callback given to the analysis context.
    return ReadSavedCamData(context, SavedDataMode::Read);
}

bool Program::writeSavedRecords() {
    SavedRecordsContext context = savedRecordsContext();
    return ReadSavedCamData(context, SavedDataMode::Write);
}

// The fill can call back to mark the baseline graph row and to recompute compression ratios.
// textMeasure() gives the attached measure, or the fixed fallback when none is attached.
void Program::FillGrid() {
    FillGridContext context{grid,
                            records,
                            settings,
                            comments,
                            window.CompRatiosStale,
                            host.dialogs,
                            host.events,
                            textMeasure(),
                            [this] { baseline.MarkGridBaselineGraph(); },
                            [this] { recomputeCompRatios(); },
                            &unfoundCompRatios};
    lt::FillGrid(context);
}

void Program::AdjustGrid1() {
    lt::AdjustGrid1(grid, layout.displayIndex, settings.GridDisplayChoice,
                    layout[Control::RecordsGrid].rect.width, host.events);
}

void Program::displayChoicePicked(int index) {
    // The index is always kept, but column widths are applied only in cam mode (CamMode 1).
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
    // Both ends are stored as given, without sorting them.
    grid.currentRow = firstRow;
    grid.selEndRow = lastRow;
}

void Program::GridClick(int HelpRow) {
    // A click works on one row: a selection of several collapses to its start.
    grid.clickedMultiRowSelection = grid.multiRowSelection();
    // The Ctrl target is worked out after the collapse, and it is None while a baseline is being
    // chosen.
    grid.selectSingleRow(grid.currentRow);
    // A Ctrl-click on the first three columns aims at the baseline, the time
    // or the date; that part runs after the comment shows.
    const GridCtrlTarget target = grid.GridCtrlDown && !baseline.ChoosingBaseline
                                      ? gridCtrlTarget(grid)
                                      : GridCtrlTarget::None;
    ctrlBaselineTarget_ = target == GridCtrlTarget::Baseline;
    // Delete mode comes before baseline choosing, which comes before a plain click. A baseline
    // pick that does not return Continue skips the comment and the Ctrl-target steps.
    if (recordCommands.DeleteMode) {
        recordCommands.LobetrackerDeleteRecord(HelpRow, 1);
    } else if (baseline.ChoosingBaseline) {
        // The pick may end the click.
        if (baseline.pickBaseline(HelpRow) != PickOutcome::Continue)
            return;
    } else {
        recordCommands.plainClick(HelpRow);
    }
    commentEditing().showRecordComment(HelpRow);
    // std::exchange reads the flag and clears it in one step, so it cannot carry over into the
    // next click.
    if (std::exchange(ctrlBaselineTarget_, false)) {
        baseline.baselineTargetClick(HelpRow, host.clock);
        view_->showState();
    } else if (target == GridCtrlTarget::Time) {
        recordCommands.timeTarget(HelpRow);
    } else if (target == GridCtrlTarget::Date) {
        recordCommands.dateTarget(HelpRow);
    }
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
    // Only in cam mode; FillingGrid is set to 0 before the grid is filled again.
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
    // The title is the About caption that the mode set-up built from the product name; "\r" breaks
    // the message into lines.
    box.title = menu.item("mnuAbout").caption;
    box.text = window.ModeProductName + " v1.10\r\rCompanion program of the " +
               window.LoggerModelName + " cam-profile data logger.\r\rQuillmark Inc.";
    host.dialogs.message(box);
}

void Program::showKestrovaInstructions() {
    // The text is kept in the window state so that showKestrovaHelp can show it again after the
    // hidden menu item becomes visible.
    window.KestrovaInstructions = kKestrovaInstructions;
    menu.setVisible("mnuKestrovaHelp", true);
    host.dialogs.show(std::string(kKestrovaWelcome) + window.KestrovaInstructions);
}

} // namespace lt
