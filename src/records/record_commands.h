// The record commands of the grid and the menus: renaming a record,
// correcting its time and date, and deleting one record or a range.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/host.h"
#include "records/comment_boxes.h"
#include "records/grid_model.h"
#include "records/record_table.h"
#include "state/program_folder.h"
#include "state/settings.h"

namespace lt {

inline constexpr int kMaxRecordNameLength = 20;
inline constexpr const char* kTopRowRefused = "You can not delete the top row of titles.";
inline constexpr const char* kNameTooLong = "Length must be less than 20 characters.  Try again.";
inline constexpr const char* kTimeNeedsColons = "You must use colons in the time.  Try again.";
inline constexpr const char* kDateNeedsSlashes = "You must use slashes in the date.  Try again.";

struct RecordCommandsHost {
    GridModel& grid;
    RecordTable& records;
    const Settings& settings; // BaselineProfileFile
    std::int16_t& DataChanged;
    const ProgramFolder& folder;
    Dialogs& dialogs;
    Clock& clock;
    CommentBoxes& boxes;
    // Rebuilds the grid from the records.
    std::function<void()> fillGrid;
};

class RecordCommands {
  public:
    explicit RecordCommands(RecordCommandsHost host) : host_(std::move(host)) {}

    // "Delete 1 Record": the next grid click deletes.
    void deleteRecordSingle();
    // "Delete Range of Records".
    void deleteRecordRange();
    // "Reset Time/Date for a Record".
    void resetRecordTimeDate();

    // Ask = 1 asks first and deletes the record's profile file too.
    void LobetrackerDeleteRecord(int HelpRow, int Ask);

    // A grid click that is neither a delete nor a baseline pick: notes the
    // record's name and, on the profile column, offers the rename.
    void plainClick(int HelpRow);
    // Asks for the new name, proposing the current one.
    void renameRecord(int HelpRow);
    // The trimmed name, or nothing when it is too long.
    static std::optional<std::string> checkedName(const std::string& typed);
    // Puts the name in front of the record's own comment; the grid is rebuilt.
    void applyName(int HelpRow, const std::string& name);

    // The Ctrl-click targets: ask with the clock's time or date as default.
    void timeTarget(int HelpRow);
    void dateTarget(int HelpRow);
    // An accepted time or date into the record and its cell.
    void setRecordTime(int HelpRow, const std::string& time);
    void setRecordDate(int HelpRow, const std::string& date);

    bool DeleteMode = false;

  private:
    bool isRecordRow(int row) const { return row >= 1 && row <= host_.records.NumCamRecords(); }
    // The profile file that deleting the record with Ask = 1 removes, if any.
    std::optional<std::string> deletableProfile(int HelpRow) const;
    std::optional<int> askRecordNumber(const std::string& which, int count);
    void removeGridRow(int HelpRow);
    void setField(int HelpRow, int fieldNumber, int column, const std::string& text);
    CommentEditing commentEditing();

    RecordCommandsHost host_;
};

// The computer's time as "HH:MM:SS" and date as "MM/DD/YY".
std::string clockTimeText(const DateTime& when);
std::string clockDateText(const DateTime& when);

} // namespace lt
