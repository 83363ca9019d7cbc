// What the profile reader and the compression-ratio calculation work with:
// the program's settings, records and dialogs, and the parts of the main
// window they update.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/host.h"
#include "records/record_table.h"
#include "shell/program_folder.h"
#include "shell/settings.h"
#include "shell/window_state.h"

namespace lt {

inline constexpr int kLightGreen = 10; // of the 16-colour palette
inline constexpr int kProfileFileColumn = 24;
inline constexpr int kCompRatioColumn = 25; // then "+/-" and "Leakage"

// The main window's "Please Wait" panel.
struct PleaseWaitPanel {
    bool visible = false;
    std::string label;
    int backColour = 15;
    int labelBackColour = 15;
};

// The records grid as the compression-ratio calculation needs it.
class CompRatioGrid {
  public:
    virtual ~CompRatioGrid() = default;
    virtual void setCell(int row, int column, const std::string& text) = 0;
    virtual int selectionStart() const = 0;
    virtual void setSelectionStart(int row) = 0;
};

struct CompRatioState {
    // 1 when the stored ratios no longer match the settings; the grid's
    // refill then recomputes them all.
    std::int16_t CompRatiosStale = 0;
    // The graph's peak-pressure readout.
    std::string peakPressureReadout;
    PleaseWaitPanel pleaseWait;
};

struct AnalysisContext {
    const ProgramFolder& folder;
    Settings& settings;
    const WindowState& window; // AdvancedMode
    RecordTable& records;
    Dialogs& dialogs;
    EventPump& events;
    CompRatioState& state;
    CompRatioGrid* grid = nullptr; // none in the command-line tool
    // Saves the records to the current data file, as "Save" does; false when it failed.
    std::function<bool()> saveDataFile;
};

} // namespace lt
