// The File menu's data-file commands: "New", "Open", "Save" and "Save As".
// A data file is a saved records file; opening one replaces the record
// table, saving writes the table under the chosen name.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/host.h"
#include "records/comment_boxes.h"
#include "records/grid_model.h"
#include "records/record_table.h"
#include "state/program_folder.h"
#include "state/settings.h"
#include "state/window_state.h"

namespace lt {

inline constexpr const char* kSaveAsTitle = "Save a File";
inline constexpr const char* kOpenTitle = "Open a File";

struct DataFilesHost {
    Settings& settings;
    WindowState& window;
    RecordTable& records;
    GridModel& grid;
    CommentBoxes& comments;
    const ProgramFolder& folder;
    Dialogs& dialogs;
    EventPump& events;
    std::function<void()> readSavedRecords;
    // False when the file was not written (the write has said why).
    std::function<bool()> writeSavedRecords;
    std::function<void()> fillGrid;
    // The current data file from now on, caption and configuration too; ""
    // for none ("Untitled").
    std::function<void(const std::string&)> adoptDataFile;
    // The window shows the models again.
    std::function<void()> redraw;
};

enum class SaveAsEnd { Saved, Cancelled, Failed };

// One command's run; the state below lives as long as the command.
class DataFiles {
  public:
    explicit DataFiles(DataFilesHost host) : host_(std::move(host)) {}

    void New();
    // False when it stopped before a file was opened.
    bool Open();
    bool Save();
    SaveAsEnd SaveAs();

    // OpenFlag 1 opens ChosenFilePath, 0 saves to it; true when it did.
    bool SaveAFFile(int OpenFlag);
    void EraseCurrentCamData();

    std::string ChosenFilePath;
    std::int16_t EraseAfterSave = 0;
    // Save As names refused as a crate-motor file's in this run.
    int reservedNamesRefused = 0;
    // An existing file that a name cut to 40 characters would have replaced.
    std::string shortNameTaken;

  private:
    bool saveFirst(const char* question, const char* title);
    std::optional<std::string> askSaveAsPath(const std::string& folder,
                                             const std::string& proposed);
    void keepDataFile(const std::string& path);

    DataFilesHost host_;
};

// Whether "Save" asks for a name first: no file named yet, or a crate-motor file.
bool saveNeedsName(const std::string& DataFilePath);

} // namespace lt
