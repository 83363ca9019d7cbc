// One run of the program: its settings, window state, records, grid, menus
// and commands, the logger link, the profile graph and the cam analysis, and
// the sequences that tie them together (start-up, mode set-up, window events,
// exit). The Qt window and the command-line tool each make one, attach their
// platform (port, canvases, viewer, screen) and show or print its models.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis_context.h"
#include "analysis/cam_card.h"
#include "analysis/profile_graph.h"
#include "analysis/tolerance_check.h"
#include "graph/graph_engine.h"
#include "link/logger_link.h"
#include "peripheral/help_viewer.h"
#include "peripheral/startup_tip.h"
#include "records/baseline_commands.h"
#include "records/calculator_page.h"
#include "records/comment_boxes.h"
#include "records/data_files.h"
#include "records/grid_model.h"
#include "records/grid_mouse.h"
#include "records/record_commands.h"
#include "records/record_table.h"
#include "records/saved_records.h"
#include "records/unfound_comp_ratios.h"
#include "shell/advanced_mode.h"
#include "shell/command_table.h"
#include "shell/config_file.h"
#include "shell/fixed_text_measure.h"
#include "shell/live_readings.h"
#include "shell/menu_model.h"
#include "shell/platform_slots.h"
#include "shell/program_view.h"
#include "state/host_services.h"
#include "state/program_folder.h"
#include "state/settings.h"
#include "state/window_layout.h"
#include "state/window_state.h"

namespace lt {

inline constexpr const char* kKestrovaHandOffFile = "KestrovaOut.txt";

enum class ExportLayout { Grid, ProfileListing };

class Program : private LinkClient {
  public:
    Program(ProgramFolder folder, HostServices host);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The platform's parts; until they are attached the program draws on
    // nothing, shows nothing and opens no viewer.
    void attachView(ProgramView& view) { view_ = &view; }
    void detachView() { view_ = &headless_; }
    void attachGraphCanvases(std::array<Canvas*, kPanelCount> canvases, Canvas& motion) {
        engine.setCanvases(canvases);
        engine.setMotionCanvas(motion);
    }
    void detachGraphCanvases() {
        engine.setCanvases({&noCanvases_[0], &noCanvases_[1], &noCanvases_[2]});
        engine.setMotionCanvas(noMotionCanvas_);
    }
    void attachLauncher(Launcher& launcher) { launcher_.attach(&launcher); }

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
    // "New", "Open", "Save" and "Save As" on this program's records.
    DataFiles dataFiles();

    // Window events. Sizes and positions in twips.
    void resized(int widthTwips, int heightTwips);
    void moved(int leftTwips, int topTwips);
    void activated(int screenWidthTwips, int screenHeightTwips);
    // A key of the window ("F1") runs its command from the table: true when
    // it was taken, false for a key that goes on to the control.
    bool keyPressed(std::string_view key);
    // Runs the exit sequence; false when the close is to be cancelled.
    bool closeRequested();
    void helpTipTimerTick();
    // F1, F2 and the 100 ms reading timer of live readings.
    void startLiveReadings();
    void stopLiveReadings();
    void liveReadingTick();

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

    // Runs the command of a menu item or key by name; false when it is pending,
    // disabled or unknown.
    bool runCommand(std::string_view name);
    // The menus' enabled and checked marks from the commands.
    void refreshMenus() { commands.showOn(menu); }
    // UpdateForm with the commands' check marks.
    void updateForm();
    // "Graph Profile" / "Turn Off Graph".
    void graphButton();
    // The graph drawn again at the graph area's new size.
    void redrawGraphForNewSize();
    // The graph's state in the window layout: grid or graph area, captions, logo.
    void showGraphState();
    // The logo picture: a right-button press arms Advanced Mode, a click asks.
    void logoPressed(bool rightButton);
    void logoClicked();
    // The "Cam Data" and "PID" buttons.
    void camData();
    void pid();
    // Recomputes every record's compression ratio and saves the data file.
    void recomputeCompRatios();
    // The exit sequence, then the window goes ("Exit", "Send to Kestrova").
    void exitProgram();
    // Writes "Export.txt" in the home folder: the grid as a table, or the
    // graphed profile's data listing. Its path, or nothing after a message.
    std::optional<std::filesystem::path> writeExport(ExportLayout layout);
    // "Export Data To Notepad": writes "Export.txt" and opens it in the text viewer.
    void exportData();
    // A Shift + right-click on the data listing exports the listing.
    void dataListingExport();
    // Opens the calculator window on a page (kCalcTemplates, kCalcCRSettings),
    // in place of one that is open.
    void openCalculatorPage(std::int16_t CalcKind);
    // The page last opened; nothing before the first.
    CalculatorPage* calculator() { return calculator_.get(); }
    // Analysis > "Cam Card": the card of the record graphed now; nothing,
    // after a message, when no record is graphed.
    std::optional<CamCard> graphedCamCard();
    // Analysis > "Tolerance Check": the graphed record against the baseline;
    // nothing, after a message, without a graph over a baseline.
    std::optional<ToleranceCheck> graphedToleranceCheck(double tolerance);
    // The tolerance the check was last run with; kept for the run only.
    double liftTolerance = kDefaultLiftTolerance;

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
    // Runs between writing a file and putting it in place (tests stand a crash there).
    std::function<void()> beforeRename;

  private:
    HeadlessView headless_;
    ProgramView* view_ = &headless_;
    ViewEvents viewEvents_{view_, host.events};
    LauncherSlot launcher_;
    std::array<NoCanvas, kPanelCount> noCanvases_;
    NoCanvas noMotionCanvas_;

  public:
    // The graph's peak-pressure readout and the "Please Wait" panel.
    CompRatioState compRatio;
    // What the profile reader and the compression-ratio calculation work with.
    AnalysisContext analysis;
    GraphEngine engine;
    ProfileGraph graph;
    BaselineCommands baseline;
    // Rename, time and date, delete.
    RecordCommands recordCommands;
    AdvancedModeDialogue advanced;
    HelpHost help;
    // Every exchange with the logger ("Read Data from Logger", clock, Com Port, PID).
    LoggerLink link;
    // Readings the logger streams, drawn as a strip chart (F1, F2).
    LiveReadings live;
    CommandTable commands;

  private:
    // The link's view of the program.
    bool graphShown() override;
    void showNewRecords() override;
    void FillList(std::string& TotalInstr) override;
    ListingLines listingLines() override;
    void linkChanged() override { view_->linkChanged(); }
    void busyPointer(bool busy) override { view_->busyPointer(busy); }

    void addCommands();
    void addGraphCommands();
    void addAnalysisCommands();
    void addFileCommands();
    void addPendingCommands();
    void addLiveCommands();
    void addCamCardCommands();
    // A graph or baseline command, then the graph's state in the layout.
    void addGraphCommand(Command command);
    void relayOut();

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
    bool ExportProfileListing = false;
    std::unique_ptr<CalculatorPage> calculator_;
    bool calculatorOpening_ = false;
    // The Ctrl-click of the running grid click aims at the baseline column.
    bool ctrlBaselineTarget_ = false;
};

} // namespace lt
