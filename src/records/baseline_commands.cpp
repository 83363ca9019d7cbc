/*
 * Manages the baseline record. The grid's column 0 carries a "*" marker after the record number,
 * and the profile file name in column 24 links a row to Settings. Every command that changes
 * BaselineProfileFile calls MarkGridBaselineGraph afterwards. That call removes every marker and
 * then marks the first row whose profile matches. Commands that end choosing mode also clear
 * ChoosingBaseline and CrateCam and refresh the menu. A crate baseline comes from files in the
 * crate folder, which are copied into "Cam Profiles" rather than taken from a grid row.
 */
#include "records/baseline_commands.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "core/blank_trim.h"
#include "core/delimited_field.h"
#include "core/text_lines.h"

namespace lt {

namespace {

// The grid column holding a record's profile file name; it is compared with BaselineProfileFile
// without regard to case.
constexpr int kProfileColumn = 24;
// Fifty short cells of a record.
constexpr std::size_t kCrateBaseDataMaxBytes = 64 * 1024;

// A profile name from a grid cell names a file of "Cam Profiles" only when it
// is a plain file name.
bool isPlainName(const std::string& name) {
    // Rejects any name with a directory part, as well as "." and "..".
    return !name.empty() && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name != "." && name != "..";
}

bool namesProfileFile(const std::string& cell) {
    const std::string caps = upper(cell);
    // The check ignores case, and ".TXT" may appear anywhere: "cp12.txt" and "CP12.TXT.old" both
    // pass, while "xCP12.txt" does not.
    return caps.find(".TXT") != std::string::npos && caps.starts_with("CP") && isPlainName(cell);
}

} // namespace

bool hasBaselineMarker(const std::string& recordCell) {
    // Only the first blank counts: "12 *" is marked, but "12 x *" is not.
    const auto blank = recordCell.find(' ');
    return blank != std::string::npos && blank + 1 < recordCell.size() &&
           recordCell[blank + 1] == '*';
}

GridCtrlTarget gridCtrlTarget(const GridModel& grid) {
    // The Time and Date bands get 20 and 40 twips of slack. With widths 1600, 1300 and 1300, x =
    // 2915 falls in Time and x = 4235 falls in Date.
    const int x = grid.GridMouseX;
    const int w0 = grid.colWidth(0);
    const int w1 = grid.colWidth(1);
    const int w2 = grid.colWidth(2);
    if (x < w0)
        return GridCtrlTarget::Baseline;
    if (x < w0 + w1 + 20)
        return GridCtrlTarget::Time;
    if (x < w0 + w1 + w2 + 40)
        return GridCtrlTarget::Date;
    return GridCtrlTarget::None;
}

void BaselineCommands::refreshMenu() {
    // UpdateForm may be empty, and calling an empty std::function throws.
    if (host_.UpdateForm)
        host_.UpdateForm();
}

void BaselineCommands::chooseBaselineGraph() {
    ChoosingBaseline = true;
    host_.dialogs.show(
        "Now go directly to the 'Grid' of data records and pick one with a 'File' and click on it "
        "(in any column).  This record's profile file will now be selected as the 'Baseline' graph "
        "to be included with another graph you have selected.\r\rYou can also mark this record by "
        "clicking on the record comment (first column on the left) while holding down the Ctrl "
        "key.");
}

void BaselineCommands::turnOffBaselineGraph() {
    // The file is cleared before the marking pass, so that pass only removes markers.
    host_.settings.BaselineProfileFile.clear();
    ChoosingBaseline = false;
    host_.settings.CrateCam = 0;
    refreshMenu();
    MarkGridBaselineGraph();
    host_.dialogs.show("A Baseline (comparison) graph will no longer be included on the graph.");
}

// First removes every marker, then places one for the current baseline file.
void BaselineCommands::MarkGridBaselineGraph() {
    GridModel& grid = host_.grid;
    Settings& settings = host_.settings;
    for (int row = 1; row < grid.rows(); ++row) {
        const std::string& cell = grid.cell(row, 0);
        if (!hasBaselineMarker(cell))
            continue;
        const auto blank = cell.find(' ');
        // Removal example: "12 *" becomes "12", and "12 * note" becomes "12 note".
        if (blank + 2 == cell.size())
            grid.setCell(row, 0, trimmed(cell.substr(0, blank)));
        else
            grid.setCell(row, 0, cell.substr(0, blank + 1) + cell.substr(blank + 3));
    }
    // With a blank baseline file, the grid is left with no marker.
    if (trimmed(settings.BaselineProfileFile).empty())
        return;
    const std::string wanted = upper(settings.BaselineProfileFile);
    for (int row = 1; row < grid.rows(); ++row) {
        if (upper(grid.cell(row, kProfileColumn)) != wanted)
            continue;
        const std::string cell = grid.cell(row, 0);
        const auto blank = cell.find(' ');
        if (blank == std::string::npos) {
            grid.setCell(row, 0, cell + " *");
            settings.BaselineRecordName = "Record " + grid.cell(row, 0);
        } else {
            settings.BaselineRecordName = cell;
            // Example: "12 note" becomes "12 * note"; BaselineRecordName keeps the unmarked text.
            grid.setCell(row, 0, cell.substr(0, blank + 1) + "* " + cell.substr(blank + 1));
        }
        // The cells are read after the marker is added, so field 0 holds the marked text.
        for (std::size_t col = 0; col < settings.BaselineRecordFields.size(); ++col)
            settings.BaselineRecordFields[col] = grid.cell(row, static_cast<int>(col));
        // Only the first row whose profile matches is marked.
        return;
    }
}

PickOutcome BaselineCommands::pickBaseline(int HelpRow) {
    const std::string& cell = host_.grid.cell(HelpRow, 0);
    // The marker follows the record number and its blank.
    std::size_t at = 0;
    // Skips the leading digits and one blank, then looks for "*": "12 *" counts as already marked.
    while (at < cell.size() && std::isdigit(static_cast<unsigned char>(cell[at])))
        ++at;
    if (at < cell.size() && cell[at] == ' ')
        ++at;
    // Clicking the row that is already the baseline ends choosing mode and leaves the baseline as
    // it was.
    if (at < cell.size() && cell[at] == '*') {
        host_.dialogs.show("This record is a already marked as the baseline.");
        ChoosingBaseline = false;
        host_.settings.CrateCam = 0;
        refreshMenu();
        return PickOutcome::Stop;
    }
    const std::string profile = host_.grid.cell(HelpRow, kProfileColumn);
    if (!namesProfileFile(profile)) {
        host_.dialogs.show(
            "This data set does not have a data file.  Try clicking on a different row.");
        return PickOutcome::Stop;
    }
    // The file is set before the marking pass, because that pass finds this row through its
    // profile cell.
    host_.settings.BaselineProfileFile = profile;
    MarkGridBaselineGraph();
    host_.dialogs.show(profile +
                       " will now be the baseline graph.  It will be marked with an asterics in "
                       "the first column.");
    // The baseline's data file is the one the grid was loaded from.
    host_.settings.BaselineFileName = host_.DataFileName;
    ChoosingBaseline = false;
    host_.settings.CrateCam = 0;
    refreshMenu();
    return PickOutcome::Continue;
}

PickOutcome BaselineCommands::baselineTargetClick(int HelpRow, Clock& clock) {
    host_.events.processEvents();
    // Events are pumped on both sides of a 0.1 pause before the pick runs.
    clock.pause(0.1);
    host_.events.processEvents();
    ChoosingBaseline = true;
    return pickBaseline(HelpRow);
}

void BaselineCommands::AssignCrateBaseline(const std::string& Crate, const std::string& CPfn,
                                           std::int16_t CrateCam) {
    Settings& settings = host_.settings;
    // The old baseline is cleared and its marker removed first. A crate baseline has no grid row,
    // so no new marker appears.
    settings.BaselineProfileFile.clear();
    ChoosingBaseline = false;
    settings.CrateCam = 0;
    MarkGridBaselineGraph();
    host_.events.processEvents();

    const std::filesystem::path crate = host_.folder.root / kCrateFolder;
    const std::filesystem::path profiles = host_.folder.root / kProfilesFolder;
    bool failed = false;
    // Each field takes at most one line: the lines after them are not read.
    const auto cells = readFileHead(crate / (Crate + "-Base-Data.qmi"),
                                    settings.BaselineRecordFields.size(), kCrateBaseDataMaxBytes)
                           .bytes;
    if (cells) {
        const std::vector<std::string> lines = splitLines(*cells);
        ItemReader items(lines);
        for (std::string& field : settings.BaselineRecordFields) {
            // A file with too few items sets failed; the fields read up to that point keep their
            // new values.
            if (items.atEnd()) {
                failed = true;
                break;
            }
            field = items.next();
        }
    } else {
        failed = true;
    }
    // Example: CPfn "3" gives "CP0000003.txt", which is copied together with "GM 602" for crate
    // "602".
    const std::string profileName = "CP000000" + CPfn + ".txt";
    for (const std::string& name : {profileName, "GM " + Crate}) {
        std::error_code ec;
        std::filesystem::copy_file(crate / name, profiles / name,
                                   std::filesystem::copy_options::overwrite_existing, ec);
        // Both copies are attempted even after a failure, and any failure blocks the assignment.
        failed = failed || ec;
    }
    // After a failure the baseline stays cleared, with no file and CrateCam 0.
    if (failed) {
        host_.dialogs.show(Crate +
                           " Baseline file seems corrupted.  Setting this as the baseline via this "
                           "method is not possible.");
    } else {
        settings.BaselineFileName = "GM " + Crate;
        // The graph and the report name the baseline record; no grid row
        // of other data carries it, so it comes with the record's cells.
        if (!trimmed(settings.BaselineRecordFields[0]).empty())
            settings.BaselineRecordName = settings.BaselineRecordFields[0];
        settings.BaselineProfileFile = profileName;
        settings.CrateCam = CrateCam;
    }
    refreshMenu();
    host_.events.processEvents();
}

} // namespace lt
