// Opening and closing points at ten lift levels from the data listing, and
// the events report "CamEvents.txt" built from them.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/profile_graph_state.h"
#include "analysis/profile_listing.h"
#include "core/host.h"

namespace lt {

inline constexpr const char* kEventsReportFile = "CamEvents.txt";
inline constexpr double kEventLevelStep = 0.05;
inline constexpr int kReportLevels = 10;

// Crank degrees where one lobe's lift passes a level: rising before its
// highest point, falling after it; interpolated between the two samples.
struct LevelCrossing {
    std::optional<double> opening;
    std::optional<double> closing;
};

// The crossings of each of `levels` (in rising order) by the lift of `valve`
// (EventCrossingTable::Intake or Exhaust); shiftDeg is added to every degree.
std::vector<LevelCrossing> findLobeCrossings(std::span<const ListedSample> samples, int valve,
                                             float shiftDeg, std::span<const double> levels);

// Fills EventCrossings(level, whichPass, ...) from the listed samples;
// shiftDeg is added to every degree.
void findEventCrossings(std::span<const ListedSample> samples, int whichPass, float shiftDeg,
                        EventCrossingTable& crossings);

struct EventsReportInput {
    const EventCrossingTable& crossings;
    std::string DataFileName;
    std::string CurrentRecordName;
    std::string DataFileComments;
    bool withBaseline = false;
    std::string shiftLabel; // its line break is CR LF
    std::string BaselineFileName;
    std::string BaselineRecordName;
    bool withDifferences = false; // GraphReportChoice 2
};

// The report's text, CR LF lines.
std::string eventsReportText(const EventsReportInput& input);

// The report's rows as CSV: a header, then for each level the record's
// events, then the baseline's and the differences when the report has them.
std::string eventsReportCsv(const EventsReportInput& input);

// Writes the report to path; when that fails, tells the user the file and the
// system's reason and returns false.
bool writeEventsReportFile(const std::filesystem::path& path, const std::string& text,
                           Dialogs& dialogs);

// One row of the report for a level (1 to 10) of one pass.
std::string eventsReportRow(const EventCrossingTable& crossings, int level, int whichPass);
std::string eventsDifferenceRow(const EventCrossingTable& crossings, int level);

} // namespace lt
