// Deleting one record (a grid click after "Delete 1 Record") or a range.
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/blank_trim.h"
#include "core/lenient_parse.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "records/baseline_commands.h"
#include "records/grid_columns.h"
#include "records/record_commands.h"

namespace lt {

namespace {

// True when the upper-cased name starts with "CP" and holds ".TXT" anywhere, so "cp7.txt" and
// "CP7.TXT.BAK" both pass.
bool isCamProfileName(const std::string& name) {
    const std::string caps = upper(name);
    return caps.find(".TXT") != std::string::npos && caps.starts_with("CP");
}

// A name from a record names a file of "Cam Profiles" only when it is a
// plain file name; anything else would reach outside the folder.
bool isPlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos &&
           name != "." && name != "..";
}

std::string profileNote(const std::string& profile) {
    return " with full cam profile file '" + profile + "'";
}

} // namespace

// Only arms DeleteMode; it stays set until LobetrackerDeleteRecord gets a row other than 0.
void RecordCommands::deleteRecordSingle() {
    DeleteMode = true;
    host_.dialogs.show("Now go directly to the 'Grid' of data records and click on it (in any "
                       "column).  The program will ask if you want this record Permanently "
                       "Deleted.");
}

// Gives the record's profile file name only if it passes both name checks, is not the baseline
// profile and no other record names it, all compared case-insensitively; otherwise nothing is
// given and the file stays.
std::optional<std::string> RecordCommands::deletableProfile(int HelpRow) const {
    const std::string& profile = host_.records.record(HelpRow).fields[field::ProfileFile];
    if (!isCamProfileName(profile) || !isPlainName(profile))
        return std::nullopt;
    // The baseline graph still draws it.
    const std::string caps = upper(profile);
    if (caps == upper(host_.settings.BaselineProfileFile))
        return std::nullopt;
    // Another record still shows it.
    for (int r = 1; r <= host_.records.NumCamRecords(); ++r)
        if (r != HelpRow && upper(host_.records.record(r).fields[field::ProfileFile]) == caps)
            return std::nullopt;
    return profile;
}

void RecordCommands::LobetrackerDeleteRecord(int HelpRow, int Ask) {
    // Row 0 is the header: it is refused before DeleteMode is cleared, so DeleteMode stays set.
    if (HelpRow == 0) {
        host_.dialogs.show(kTopRowRefused);
        return;
    }
    DeleteMode = false;
    // The empty row below the records holds nothing to delete.
    if (!isRecordRow(HelpRow))
        return;
    std::optional<std::string> profile;
    // With Ask 0 there is no question and no profile file is removed; the range deletion calls it
    // that way.
    if (Ask == 1) {
        profile = deletableProfile(HelpRow);
        MessageBox box{"Delete record?\r\r" + host_.grid.cell(HelpRow, 0) +
                           (profile ? profileNote(*profile) : std::string{}) + "\r\r",
                       "Delete Record?", Buttons::YesNoCancel, Icon::Question};
        if (host_.dialogs.message(box) != Answer::Yes)
            return;
        if (profile) {
            // symlink_status does not follow a link, so only a regular file at that path is
            // removed; errors land in ec unreported, and the record is deleted either way.
            const std::filesystem::path path = host_.folder.root / kProfilesFolder / *profile;
            std::error_code ec;
            if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec)))
                std::filesystem::remove(path, ec);
        }
    }
    // Later records take a number one lower here, and removeGridRow shifts the grid rows the same
    // way so rows and records stay aligned.
    host_.records.remove(HelpRow);
    host_.DataChanged = 1;
    removeGridRow(HelpRow);
}

// Copies each row below HelpRow up one and drops the last row: with 5 rows and HelpRow 2, rows 2
// and 3 take rows 3 and 4, leaving 4 rows.
void RecordCommands::removeGridRow(int HelpRow) {
    GridModel& grid = host_.grid;
    if (HelpRow >= grid.rows())
        return;
    for (int row = HelpRow; row + 1 < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col)
            grid.setCell(row, col, grid.cell(row + 1, col));
    grid.setSize(grid.rows() - 1, grid.cols());
}

// Asks until the half-even rounded value lies in 1..count ("2.5" gives 2, "3.5" gives 4); a
// cancelled or empty answer gives nothing, and with count 0 only that ends the loop.
std::optional<int> RecordCommands::askRecordNumber(const std::string& which, int count) {
    const std::string N = numberText(count);
    for (;;) {
        const std::optional<std::string> typed =
            host_.dialogs.input({"What is the " + which +
                                     " record number to be deleted, a number from 1 to " + N + " ?",
                                 which + " Record to Delete", " "});
        if (!typed || typed->empty())
            return std::nullopt;
        const double value = roundHalfEven(parseNumber(*typed));
        if (value >= 1 && value <= count)
            return static_cast<int>(value);
        host_.dialogs.show("The value must be between 1 and " + N + ".  Try again.");
    }
}

void RecordCommands::deleteRecordRange() {
    // The grid holds a header row and an empty row below the records besides them.
    const int count = host_.grid.rows() - 2;
    std::optional<int> first = askRecordNumber("First", count);
    if (!first)
        return;
    std::optional<int> last = askRecordNumber("Last", count);
    if (!last)
        return;
    // Entering 7 then 3 deletes records 3 through 7.
    if (*last < *first)
        std::swap(first, last);
    // Reads the grid, not the table, and checks the name pattern alone, for the message only.
    const auto described = [this](int row) {
        const std::string& profile = host_.grid.cell(row, kGridProfileColumn);
        return "   Record: " + host_.grid.cell(row, 0) +
               (isCamProfileName(profile) ? profileNote(profile) : std::string{});
    };
    MessageBox box{"Delete\r\r" + described(*first) + "\r\rThrough\r\r" + described(*last) +
                       "\r\rCorrect?",
                   "Delete this Range of Records?", Buttons::YesNoCancel, Icon::Question};
    if (host_.dialogs.message(box) != Answer::Yes)
        return;
    // Each deletion moves the next record up to row *first, so that row is deleted last - first +
    // 1 times: 3 through 5 deletes row 3 three times.
    for (int i = *first; i <= *last; ++i)
        LobetrackerDeleteRecord(*first, 0);
}

} // namespace lt
