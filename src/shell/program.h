// One run of the program: its settings, window state, records, grid and
// menus, and the sequences that tie them together (start-up, mode set-up,
// window events, exit). The Qt window shows this state and calls back here.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "link/logger_link.h"
#include "peripheral/startup_tip.h"
#include "records/comment_boxes.h"
#include "records/grid_model.h"
#include "records/grid_mouse.h"
#include "records/record_table.h"
#include "records/saved_records.h"
#include "records/unfound_comp_ratios.h"
#include "shell/config_file.h"
#include "shell/fixed_text_measure.h"
#include "state/host_services.h"
#include "shell/menu_model.h"
#include "state/program_folder.h"
#include "state/settings.h"
#include "state/window_layout.h"
#include "state/window_state.h"

namespace lt {

inline constexpr const char* kKestrovaHandOffFile = "KestrovaOut.txt";

enum class WindowKey { F1, F2, Other };

// Work that later parts of the program plug in; an empty hook is skipped.
struct ProgramHooks {
    std::function<void()> startLiveReadings; // F1
    std::function<void()> stopLiveReadings;  // F2
    std::function<void()> recomputeCompRatios;
    std::function<void()> markBaselineRow;
    std::function<void()> redrawGraph; // the window was resized while a graph shows
    // The baseline's part of a grid click: the pick while choosing a baseline
    // (false ends the click) and, after the comment shows, the Ctrl-click on
    // the record column.
    std::function<bool(int HelpRow)> baselinePick;
    std::function<void(int HelpRow)> baselineCtrlClick;
    // Opens the tip window and returns when it was closed.
    std::function<void(StartupTip&)> showStartupTip;
};

class Program {
  public:
    Program(ProgramFolder folder, HostServices host);

    // Start-up up to the window being shown: command line, configuration,
    // mode set-up, caption, the "Display" list and the measured read time-out.
    void start(const std::vector<std::string>& arguments);
    // Writes what changed and the configuration; always completes.
    void exitSequence();
    // The window went away without the exit sequence.
    void unload();

    // Reads the configuration file; a file that is there but cannot be read
    // is reported and the settings keep their defaults.
    void readConfig();
    void SwitchToTC();
    void WriteCaption(const std::string& TempFN);
    bool readSavedRecords();
    bool writeSavedRecords();
    void FillGrid();
    // Column widths for the entry selected in the "Display" list.
    void AdjustGrid1();
    // The grid over the graph area with 100 rows and 25 columns (28 with
    // compression ratios), as the mode set-up gives it.
    void setUpRecordsGrid();
    // The current data file from now on: New, Open and Save As point here, so
    // that the next mode set-up stays with it.
    void adoptDataFile(const std::string& path);

    // Window events. Sizes and positions in twips.
    void resized(int widthTwips, int heightTwips);
    void moved(int leftTwips, int topTwips);
    void activated(int screenWidthTwips, int screenHeightTwips);
    // True when the key was taken (F1, F2); other keys go on to the control.
    bool keyDown(WindowKey key);
    // Runs the exit sequence; false when the close is to be cancelled.
    bool closeRequested();
    void helpTipTimerTick();

    // User actions on the controls.
    void displayChoicePicked(int index);
    void gridMousePressed(MouseButton button, bool ctrlAlone, int xTwips);
    void gridSelectionChanged(int firstRow, int lastRow);
    void GridClick(int HelpRow);
    void recordCommentChanged(const std::string& text);
    void recordCommentLostFocus();
    void fileCommentChanged(const std::string& text);
    void saveCommentPressed();
    void showKestrovaHelp();
    void showAbout();

    std::filesystem::path configPath() const { return folder.file(kConfigFileName); }
    const TextMeasure& textMeasure() const { return measure_ ? *measure_ : fallbackMeasure_; }
    void setTextMeasure(const TextMeasure& measure) { measure_ = &measure; }

    ProgramFolder folder;
    HostServices host;
    Settings settings;
    WindowState window;
    RecordTable records;
    GridModel grid;
    CommentBoxes comments;
    UnfoundCompRatios unfoundCompRatios;
    MainWindowModel layout;
    MenuModel menu;
    TipTimer tipTimer;
    StartupTip startupTip;
    ProgramHooks hooks;
    // Runs between writing a file and putting it in place (tests stand a crash there).
    std::function<void()> beforeRename;
    // Every exchange with the logger ("Read Data from Logger", clock, Com Port, PID).
    LoggerLink link{settings, window, records, folder, host, beforeRename};

  private:
    SavedRecordsContext savedRecordsContext();
    CommentEditing commentEditing();
    void showExitError(int errorNumber);
    void hideLiveReadingControls();
    void setUpGridAndMenus();
    void keepWindowOnScreen();
    void fillDisplayList();
    void showKestrovaInstructions();

    const TextMeasure* measure_ = nullptr;
    FixedTextMeasure fallbackMeasure_;
};

} // namespace lt
