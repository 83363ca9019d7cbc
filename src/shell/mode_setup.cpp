// SwitchToTC: the cam-profile mode set-up, run at start-up, on every
// activation of the main window and after the compression-ratio options change.
#include "shell/program.h"

#include "records/data_file_name.h"
#include "records/grid_model.h"
#include "shell/guarded_step.h"
#include "shell/update_form.h"

namespace lt {

namespace {
// ModeSetupCount stops at 20. The tip needs a count above 3, so the tip timer first starts on the
// fourth set-up, when the count reaches 4, and again on every later one.
constexpr int kMaxModeSetupCount = 20;
constexpr int kTipAfterModeSetups = 3;

// Each name must exist in buildMainMenu, or setVisible throws out_of_range from item().
constexpr const char* kHiddenLiveMenus[] = {
    "mnuEditRPMNoise",   "mnuTemperatureUnits", "mnuThermocoupleScales",
    "mnuFuelType",       "mnuRecordAllData",    "mnuDoNotRecord",
    "mnuRecordComments", "mnuStripChartTime",   "mnuGraphScaleLPM"};

constexpr Control kLiveControls[] = {
    Control::StartButton, Control::StopButton,  Control::TimeLabel,         Control::StatusLabel,
    Control::Gauges,      Control::DataListing, Control::DataListingHeading};
} // namespace

// Live-reading controls and menus are hidden on every set-up, so cam mode never shows them.
void Program::hideLiveReadingControls() {
    for (Control c : kLiveControls)
        layout[c].visible = false;
    for (const char* name : kHiddenLiveMenus)
        menu.setVisible(name, false);
}

void Program::setUpGridAndMenus() {
    menu.setVisible("mnuReportAfterGraphing", true);
    menu.setEnabled("mnuReportAfterGraphing", true);
    menu.setVisible("mnuLobetrackerTemplates", true);
    setUpRecordsGrid();
}

void Program::setUpRecordsGrid() {
    layOutGraphArea(layout);
    layout[Control::RecordsGrid].visible = true;
    // With FindCompRatio on, the grid gets the wider column count, and GridLastCol follows it. For
    // example, 28 columns give GridLastCol 27.
    const bool compRatio = isOn(settings.FindCompRatio);
    grid.setSize(kGridStartRows,
                 compRatio ? kGridColumnsWithCompRatio : kGridColumnsWithoutCompRatio);
    grid.GridLastCol = grid.cols() - 1;
}

void Program::keepWindowOnScreen() {
    // The window is raised to at least the required height. A negative top or left is clamped to
    // 0, and moveRequested is set only when a clamp happened. For example, top -120 and left 50
    // become 0 and 50, with a move requested. The graph area is laid out again because the height
    // may have changed.
    TwipsRect& w = layout.window;
    w.height = std::max(w.height, requiredWindowHeight());
    if (w.top < 0 || w.left < 0) {
        w.top = std::max(w.top, 0);
        w.left = std::max(w.left, 0);
        layout.moveRequested = true;
    }
    layOutGraphArea(layout);
}

void Program::SwitchToTC() {
    skipOnFailure([&] {
        window.CamMode = 1;
        if (window.ModeSetupCount < kMaxModeSetupCount)
            ++window.ModeSetupCount;
    });
    skipOnFailure([&] {
        // Stale compression ratios are recomputed before the grid is filled further down, so the
        // grid shows the new values.
        if (window.CompRatiosStale == 1) {
            recomputeCompRatios();
            window.CompRatiosStale = 0;
        }
    });
    skipOnFailure([&] { hideLiveReadingControls(); });
    skipOnFailure([&] {
        if (settings.FlowUnits.empty())
            settings.FlowUnits = "CFM";
        menu.item("mnuAbout").caption = "About " + window.ModeProductName;
    });
    skipOnFailure([&] {
        folder.DataFolder = "/Lobetrack Files";
        folder.TextFolder = "/Text/";
        window.ModeProductName = "Lobetracker";
        window.LoggerModelName = "Logvane Micro - Lobetracker";
        settings.FlowUnits = "Lift";
        window.NumTraces = 2;
        settings.StripChartTime = 240;
        // Trace colours (light red, light blue, light green) are fixed in the graph engine.
    });
    skipOnFailure([&] { setUpGridAndMenus(); });
    skipOnFailure([&] {
        placeControls(layout);
        const bool advanced = window.AdvancedMode == 1;
        layout[Control::CamDataButton].visible = advanced;
        layout[Control::PidButton].visible = advanced;
        const char* scales[] = {"-0.1 to 1.0", "-0.05 to 0.5", "-0.05 to 0.4"};
        // Only the first three scale items get captions.
        for (int i = 0; i < 3; ++i)
            menu.item(graphScaleItemName(i)).caption = scales[i];
    });
    skipOnFailure([&] {
        // The path comes back from LastDataFilePath, which adoptDataFile keeps in step, so each
        // set-up reopens the file last chosen by New, Open or Save As.
        settings.DataFilePath = settings.LastDataFilePath;
        window.DataFileName = DataFileDisplayName(settings.DataFilePath, folder);
    });
    skipOnFailure([&] {
        // Unsaved edits (comments, renames, deletions) stay: reading the file
        // again would throw them away. After "New" the file still holds the
        // records from before.
        if (window.DataChanged != 1 && window.UnsavedNewFile != 1)
            readSavedRecords();
        // Events are processed between reading the records and filling the grid, and again after
        // the fill.
        host.events.processEvents();
        FillGrid();
        host.events.processEvents();
    });
    skipOnFailure([&] { keepWindowOnScreen(); });
    skipOnFailure([&] { updateForm(); });
    skipOnFailure([&] {
        if (window.ModeSetupCount > kTipAfterModeSetups)
            tipTimer.start(kStartupTipIntervalMs);
    });
}

} // namespace lt
