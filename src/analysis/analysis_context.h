// What the profile reader and the compression-ratio calculation work with:
// the program's settings, records and dialogs, and the parts of the main
// window they update.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/host.h"
#include "records/grid_model.h"
#include "records/record_table.h"
#include "records/unfound_comp_ratios.h"
#include "state/please_wait_panel.h"
#include "state/program_folder.h"
#include "state/settings.h"
#include "state/window_state.h"

namespace lt {

inline constexpr int kLightGreen = 10; // of the 16-colour palette
inline constexpr int kProfileFileColumn = 24;
inline constexpr int kCompRatioColumn = 25; // then "+/-" and "Leakage"

// What the calculation shows besides the records and the grid.
struct CompRatioState {
    // The graph's peak-pressure readout.
    std::string peakPressureReadout;
    PleaseWaitPanel pleaseWait;
};

struct AnalysisContext {
    const ProgramFolder& folder;
    Settings& settings;
    WindowState& window; // AdvancedMode, CompRatiosStale
    RecordTable& records;
    Dialogs& dialogs;
    EventPump& events;
    CompRatioState& state;
    GridModel* grid = nullptr; // none in the command-line tool
    // Saves the records to the current data file, as "Save" does; false when it failed.
    std::function<bool()> saveDataFile;
    // Where the recompute of all records notes the ratios it could not find.
    UnfoundCompRatios* unfound = nullptr;
};

} // namespace lt
