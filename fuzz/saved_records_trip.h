// Writes a record table as the saved records file and reads it back, for the
// targets that check that records survive the trip.
#pragma once

#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "records/saved_records.h"

namespace lt::fuzz {

struct SavedRecordsBench {
    explicit SavedRecordsBench(std::int16_t findCompRatio) {
        folder.root = scratch.path();
        settings.FindCompRatio = findCompRatio;
    }
    // Reads the file into a fresh table.
    RecordTable read();
    // Writes table; aborts when the write fails.
    void write(RecordTable& table);
    std::filesystem::path file() const { return folder.dataFolder() / kDefaultSavedRecordsFile; }

    ScratchFolder scratch;
    ProgramFolder folder;
    Settings settings;
    std::string DataFileName;
    DeclineDialogs dialogs;
    QuietEvents events;
};

// The records (their first fieldCount fields and comments), the file's
// comment and the ratio settings, one text, for a comparison that shows.
std::string tableText(const RecordTable& table, int fieldCount);

} // namespace lt::fuzz
