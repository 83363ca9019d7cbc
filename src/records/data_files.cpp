#include "records/data_files.h"

#include <exception>
#include <filesystem>
#include <new>
#include <system_error>

#include "core/file_error.h"
#include "core/number_text.h"
#include "records/crate_data_files.h"
#include "records/data_file_name.h"
#include "records/save_as_name.h"

namespace lt {

namespace {

int errorNumberOf(const std::exception& error) {
    if (const auto* system = dynamic_cast<const std::system_error*>(&error))
        return fileErrorFromErrno(system->code().value()).number;
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return 7; // out of memory
    return 51;    // internal error
}

std::string fileNamePart(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

} // namespace

bool saveNeedsName(const std::string& p) {
    if (p == kUntitled || (p.size() > 8 && p.ends_with(kUntitled)))
        return true;
    return p.size() > 6 && (p.ends_with("GM 602") || p.ends_with("GM 604"));
}

void DataFiles::New() {
    EraseAfterSave = 0;
    if (host_.records.NumCamRecords() > 0 && host_.window.DataChanged == 1) {
        MessageBox box;
        box.text = "Do you want to save this data before starting a new data file?";
        box.title = "Save Current Data?";
        box.buttons = Buttons::YesNo;
        box.icon = Icon::Question;
        if (host_.dialogs.message(box) == Answer::Yes) {
            EraseAfterSave = 1;
            // Erases only once the records are saved.
            SaveAs();
            return;
        }
    }
    EraseCurrentCamData();
}

void DataFiles::EraseCurrentCamData() {
    GridModel& grid = host_.grid;
    for (int r = 1; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            grid.setCell(r, c, {});
    host_.records.clear();
    grid.CurrentRecordName.clear();
    // "SavedCamData.qmi" is left where it is: it may hold records of its own,
    // and the next write replaces it with what the new file holds.
    host_.fillGrid();
    host_.adoptDataFile({});
    // Until then the table, not that file, is the new data file: a re-read
    // would bring the erased records back.
    host_.window.UnsavedNewFile = 1;
    host_.dialogs.show("Current Cam data erased.");
}

bool DataFiles::saveFirst(const char* question, const char* title) {
    MessageBox box;
    box.text = question;
    box.title = title;
    box.buttons = Buttons::YesNo;
    box.icon = Icon::Question;
    if (host_.dialogs.message(box) != Answer::Yes)
        return true;
    // The changes were to be kept: without a save they must not be replaced.
    return SaveAs() == SaveAsEnd::Saved;
}

bool DataFiles::Open() {
    if (host_.window.DataChanged == 1 &&
        !saveFirst("Save any new data recorded?", "Save New Data?"))
        return false;
    restoreCrateDataFiles(host_.folder, host_.dialogs);
    FileDialog dialog;
    dialog.title = kOpenTitle;
    dialog.initialFolder = host_.folder.dataFolder().string();
    dialog.mustExist = true;
    const std::optional<std::string> chosen = host_.dialogs.openFile(dialog);
    if (!chosen)
        return false;
    ChosenFilePath = *chosen;
    host_.settings.DataFilePath = ChosenFilePath;
    host_.settings.LastDataFilePath = ChosenFilePath;
    return !ChosenFilePath.empty() && SaveAFFile(1);
}

bool DataFiles::Save() {
    if (saveNeedsName(host_.settings.DataFilePath))
        return SaveAs() == SaveAsEnd::Saved;
    ChosenFilePath = host_.settings.DataFilePath;
    return SaveAFFile(0);
}

std::optional<std::string> DataFiles::askSaveAsPath(const std::string& folder,
                                                    const std::string& proposed) {
    FileDialog dialog;
    dialog.title = kSaveAsTitle;
    dialog.initialFolder = folder;
    dialog.fileName = proposed;
    dialog.promptOverwrite = true;
    return host_.dialogs.saveFile(dialog);
}

SaveAsEnd DataFiles::SaveAs() {
    std::string folder = host_.folder.dataFolder().string();
    std::string proposed = fileNamePart(host_.settings.DataFilePath);
    for (;;) {
        const std::optional<std::string> chosen = askSaveAsPath(folder, proposed);
        if (!chosen) {
            EraseAfterSave = 0;
            return SaveAsEnd::Cancelled;
        }
        const SaveAsName name = splitSaveAsPath(*chosen);
        if (name.shortened) {
            host_.dialogs.show(shortenedNameText(name.name));
            // The dialog asked about the long name only: it comes back with the
            // short one, so that its overwrite prompt asks about that file.
            if (fileExists(name.path())) {
                shortNameTaken = name.path();
                folder = name.folder;
                proposed = name.name;
                continue;
            }
        }
        if (isReservedDataFileName(name.name)) {
            ++reservedNamesRefused;
            host_.dialogs.show(reservedNameText(name.name));
            continue;
        }
        ChosenFilePath = name.path();
        if (!SaveAFFile(0)) {
            // The records are not on disk: they must not be erased.
            EraseAfterSave = 0;
            return SaveAsEnd::Failed;
        }
        if (EraseAfterSave == 1)
            EraseCurrentCamData();
        EraseAfterSave = 0;
        return SaveAsEnd::Saved;
    }
}

// A save that failed leaves the current file the one whose records the table holds.
void DataFiles::keepDataFile(const std::string& path) {
    host_.settings.DataFilePath = path;
    host_.window.DataFileName = DataFileDisplayName(path, host_.folder);
}

bool DataFiles::SaveAFFile(int OpenFlag) {
    Settings& settings = host_.settings;
    const std::string before = settings.DataFilePath;
    int step = 1;
    try {
        settings.DataFilePath = ChosenFilePath;
        if (OpenFlag == 1) {
            step = 2;
            host_.readSavedRecords();
            host_.events.processEvents();
            step = 3;
            host_.fillGrid();
            host_.events.processEvents();
        } else {
            step = 4;
            if (!host_.writeSavedRecords()) {
                keepDataFile(before);
                return false;
            }
        }
        step = 5;
        host_.adoptDataFile(ChosenFilePath);
        host_.window.DataChanged = 0;
        host_.window.UnsavedNewFile = 0;
        step = 6;
        host_.redraw();
        host_.events.processEvents();
        return true;
    } catch (const std::exception& error) {
        if (OpenFlag != 1 && step == 4)
            keepDataFile(before);
        host_.dialogs.show("SaveAFFileEr: " + numberText(errorNumberOf(error)) + "  " +
                           numberText(step));
        return false;
    }
}

} // namespace lt
