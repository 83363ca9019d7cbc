// The saved records file: reads it into the record table, writes the table
// back, and puts newly uploaded records at the top.
#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "core/host.h"
#include "records/record_table.h"
#include "state/program_folder.h"
#include "state/settings.h"

namespace lt {

inline constexpr const char* kSavedRecordsHeader = "Lobetracker v1.10";
inline constexpr const char* kDefaultSavedRecordsFile = "SavedCamData.qmi";

enum class SavedDataMode { Append = 0, Write = 1, Read = 2 };

struct SavedRecordsContext {
    RecordTable& records;
    Settings& settings; // FindCompRatio, CRSettings and DataFilePath
    std::string& DataFileName;
    const ProgramFolder& folder;
    Dialogs& dialogs;
    EventPump& events;
    // Runs between writing the new file and putting it in place; tests stand a
    // crash there.
    std::function<void()> beforeRename;
};

// The file a read or write uses: the current data file, or SavedCamData.qmi.
std::filesystem::path savedRecordsPath(const SavedRecordsContext& context);

// Returns false when a write did not reach the disk.
bool ReadSavedCamData(SavedRecordsContext& context, SavedDataMode mode,
                      std::span<const CamRecord> NewRecords = {});

} // namespace lt
