// Opening and closing points at ten lift levels from the data listing, and
// the events report "CamEvents.txt" built from them.
#pragma once

#include <filesystem>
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

// Writes the report to path; when that fails, tells the user the file and the
// system's reason and returns false.
bool writeEventsReportFile(const std::filesystem::path& path, const std::string& text,
                           Dialogs& dialogs);

// One row of the report for a level (1 to 10) of one pass.
std::string eventsReportRow(const EventCrossingTable& crossings, int level, int whichPass);
std::string eventsDifferenceRow(const EventCrossingTable& crossings, int level);

} // namespace lt
