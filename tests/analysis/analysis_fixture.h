// A home folder with records, settings and a scripted host wired into the
// analysis, and helpers that turn synthesized measurements into records and
// profile files.
#pragma once

#include <string>
#include <vector>

#include "analysis/analysis_context.h"
#include "analysis/profile_conversion.h"
#include "sim/cam_synth.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"

namespace lt::test {

struct AnalysisFixture {
    AnalysisFixture();

    TempFolder dir;
    ProgramFolder folder{dir.path()};
    Settings settings;
    WindowState window;
    RecordTable records;
    ScriptedDialogs dialogs;
    CountingEventPump events;
    CompRatioState state;
    GridModel grid;
    int saves = 0;
    AnalysisContext context{folder,  settings, window,
                            records, dialogs,  events,
                            state,   &grid,    [this] { return ++saves, true; }};

    // Writes the profile into "Cam Profiles" and adds a record that names it.
    int addMeasurement(const sim::SynthResult& synth, const std::string& profileName);
    void writeProfile(const std::string& name, const std::string& text) const;
    // Reads a profile and puts its ratio in place, as the graph does.
    CamProfileReading readAndApply(int row, const std::string& name, std::int16_t DoBaseline = 0);
    // Compression-ratio settings for a sensor and rod ratio.
    void useCompRatioSettings(bool absolute, double range, double rodToStroke,
                              double adapterCc = 0);
};

CamRecord recordFrom(const sim::SynthResult& synth, const std::string& profileName);

// One line of the listing: degree, exhaust and intake cam lift.
struct ListingLine {
    double degree, exhaust, intake;
};
std::vector<ListingLine> listingLines(const std::string& TotalInstr);

// Crank degrees where a listed lift column first rises through `lift` and
// then falls through it again, linearly interpolated; -999 when it does not.
struct Crossings {
    double rise = -999, fall = -999;
};
Crossings crossingsAt(const std::vector<ListingLine>& lines, bool intake, double lift);

} // namespace lt::test
