// CamRecords with their comments, numbered from 1 (the newest upload), plus
// the data file's general comment. The count is an int: a 16-bit count lost
// every record past 32,767 at the next save.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/file_error.h"
#include "records/cam_record.h"

namespace lt {

struct UnreadFile {
    std::filesystem::path path;
    FileError error;
};

class RecordTable {
  public:
    int NumCamRecords() const { return static_cast<int>(records_.size()); }
    bool empty() const { return records_.empty(); }

    // r from 1 to NumCamRecords().
    CamRecord& record(int r) { return records_.at(static_cast<std::size_t>(r - 1)); }
    const CamRecord& record(int r) const { return records_.at(static_cast<std::size_t>(r - 1)); }
    std::string& comment(int r) { return comments_.at(static_cast<std::size_t>(r - 1)); }
    const std::string& comment(int r) const { return comments_.at(static_cast<std::size_t>(r - 1)); }

    void clear();
    void reserve(std::size_t count);
    void addAtEnd(CamRecord record, std::string comment = {});
    // The new records become 1..n in their order, with empty comments.
    void insertAtTop(std::span<const CamRecord> newRecords);
    void remove(int r);

    std::string DataFileComments;
    // Set when the last read found its file but could not read it; a save
    // over that file is refused, as the table does not hold its records.
    std::optional<UnreadFile> unreadFile;

  private:
    std::vector<CamRecord> records_;
    std::vector<std::string> comments_;
};

} // namespace lt
