// The baseline record drawn behind every graph: picking it on the grid,
// marking its row, the two crate-motor cams shipped with the program, and
// turning it off.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/host.h"
#include "records/grid_model.h"
#include "state/program_folder.h"
#include "state/settings.h"

namespace lt {

inline constexpr const char* kCrateFolder = "Cam-Crate-Baseline";
inline constexpr const char* kProfilesFolder = "Cam Profiles";

struct BaselineHost {
    GridModel& grid;
    Settings& settings;
    const std::string& DataFileName;
    const ProgramFolder& folder;
    Dialogs& dialogs;
    EventPump& events;
    std::function<void()> UpdateForm;
};

enum class GridCtrlTarget { None, Baseline, Time, Date };

// Which of the first three columns a Ctrl-click at GridMouseX hits.
GridCtrlTarget gridCtrlTarget(const GridModel& grid);

// The baseline pick of a grid click.
enum class PickOutcome { Stop, Continue };

class BaselineCommands {
  public:
    explicit BaselineCommands(BaselineHost host) : host_(std::move(host)) {}

    // "Choose or Change Baseline Graph".
    void chooseBaselineGraph();
    // "Turn Off Baseline Graph".
    void turnOffBaselineGraph();
    // "Use 602 Crate Motor as Baseline" ("602", "3", 1) and the 604 ("604", "4", 2).
    void AssignCrateBaseline(const std::string& Crate, const std::string& CPfn,
                             std::int16_t CrateCam);
    void MarkGridBaselineGraph();
    // A grid click while ChoosingBaseline is set.
    PickOutcome pickBaseline(int HelpRow);
    // A Ctrl-click on the record column: the pick, after a short pause.
    PickOutcome baselineTargetClick(int HelpRow, Clock& clock);

    bool ChoosingBaseline = false;

  private:
    void refreshMenu();

    BaselineHost host_;
};

// True for a cell with the baseline marker: "*" right after its first blank.
bool hasBaselineMarker(const std::string& recordCell);

} // namespace lt
