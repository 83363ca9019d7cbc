// A home folder in a temporary folder, with a record table wired to its saved
// records file: what the tests and benchmarks of that file stand on.
#pragma once

#include <filesystem>
#include <string>

#include "records/saved_records.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"

namespace lt::test {

struct SavedRecordsHome {
    TempFolder dir;
    ProgramFolder folder{dir.path()};
    RecordTable records;
    Settings settings;
    std::string DataFileName;
    ScriptedDialogs dialogs;
    CountingEventPump events;
    SavedRecordsContext context{records, settings, DataFileName, folder, dialogs, events, {}};

    std::filesystem::path defaultFile() const {
        return folder.dataFolder() / kDefaultSavedRecordsFile;
    }
};

} // namespace lt::test
