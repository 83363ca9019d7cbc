// FillList: puts a listing text into the data listing beside the graph and
// draws every line as one point of the graph engine; for a cam profile it
// also keeps the points for the closest match and writes the status labels.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "analysis/profile_graph_state.h"
#include "analysis/profile_listing.h"
#include "core/host.h"
#include "graph/graph_engine.h"
#include "state/settings.h"
#include "state/window_state.h"

namespace lt {

struct DataListingContext {
    GraphEngine& graph;
    Settings& settings;
    WindowState& window; // CamMode, NumTraces, DataFileName
    ProfileGraphState& profile;
    Dialogs& dialogs;
    std::string& CurrentRecordName;
    // Writes a line to the raw file when RecordToFile is 1; none: not written.
    std::function<void(const std::string&)> writeRawLine;
};

void FillList(DataListingContext& context, std::string& TotalInstr, std::int16_t DoSegments);
// FillList of a cam profile's listing, from its numbers; returns how many of
// its lines were listed.
std::size_t FillProfileList(DataListingContext& context, const ProfileListing& listing);

// The record name as the status label shows it: its first line, with
// "Record: " in front when shorter than 5 characters.
std::string firstLineOf(const std::string& name);
std::string shownRecordName(const std::string& firstLine);

} // namespace lt
