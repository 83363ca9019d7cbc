/*
 * Supports the saved-records bench. read and write each build a SavedRecordsContext over the
 * bench's settings, folder, dialogs and events, then run ReadSavedCamData in one mode. tableText
 * flattens a table into one text, so that what was written can be compared with what reads back.
 */
#include "saved_records_trip.h"

#include <cstdio>

namespace lt::fuzz {

RecordTable SavedRecordsBench::read() {
    RecordTable table;
    SavedRecordsContext context{table, settings, DataFileName, folder, dialogs, events, {}};
    ReadSavedCamData(context, SavedDataMode::Read);
    return table;
}

void SavedRecordsBench::write(RecordTable& table) {
    SavedRecordsContext context{table, settings, DataFileName, folder, dialogs, events, {}};
    if (!ReadSavedCamData(context, SavedDataMode::Write)) {
        std::fprintf(stderr, "saved records file not written\n");
        std::abort();
    }
}

std::string tableText(const RecordTable& table, int fieldCount) {
    std::string text;
    // Records are numbered from 1, and each one ends with its comment line.
    for (int r = 1; r <= table.NumCamRecords(); ++r) {
        text += "record " + std::to_string(r) + "\n";
        for (int f = 0; f < fieldCount; ++f)
            text += table.record(r).fields[static_cast<std::size_t>(f)] + "\n";
        text += "comment:" + table.comment(r) + "\n";
    }
    text += "file comment:" + table.DataFileComments + "\n";
    return text;
}

} // namespace lt::fuzz
