/*
 * Searches four places for temporary files left by interrupted atomic saves and removes those
 * whose target name passes a filter. The places are the program root's fixed files, the templates
 * file's folder, the data folder and the cam profiles folder. The removed paths are collected in
 * search order and returned together.
 */
#include "shell/leftover_saves.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <system_error>

#include "analysis/cam_profile_reader.h"
#include "analysis/events_report.h"
#include "analysis/handoff.h"
#include "core/leftover_temp_files.h"
#include "records/export_text.h"
#include "records/saved_records.h"
#include "records/templates_file.h"
#include "shell/config_file.h"
#include "shell/service_settings.h"

namespace lt {

namespace {

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// "CP" + at least seven digits + ".txt", as the upload names a profile.
bool isProfileFileName(std::string_view name) {
    // The shortest accepted name is 13 characters: "CP", seven digits and ".txt". "CP1234567.txt"
    // passes, while "CP123456.txt" and "CPabc4567.txt" fail.
    if (name.size() < 2 + 7 + 4 || !name.starts_with("CP") || !name.ends_with(".txt"))
        return false;
    // The span between "CP" and ".txt" starts at index 2 and runs size minus 6 characters.
    const std::string_view digits = name.substr(2, name.size() - 6);
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::vector<std::filesystem::path> removeLeftoverSaves(const ProgramFolder& folder) {
    std::vector<std::filesystem::path> removed;
    const auto take = [&removed](std::vector<std::filesystem::path> paths) {
        removed.insert(removed.end(), paths.begin(), paths.end());
    };
    take(removeLeftoverTempFiles(folder.root, [](std::string_view name) {
        return isOneOf(name, {kConfigFileName, kEventsReportFile, kHandOffFile,
                              kServiceSettingsFile, kExportFile});
    }));
    const std::filesystem::path templates = folder.file(kTemplatesFileName);
    // The filter compares file names only, within the templates file's own folder.
    take(removeLeftoverTempFiles(templates.parent_path(), [&templates](std::string_view name) {
        return name == templates.filename().string();
    }));
    // Data files have names of the user's choosing: a leftover counts only
    // beside the data file it was to replace.
    const std::filesystem::path data = folder.dataFolder();
    take(removeLeftoverTempFiles(data, [&data](std::string_view name) {
        std::error_code ec;
        // Besides the default file, any name that is an existing regular file in the data folder
        // counts. A leftover whose data file was never created stays.
        return name == kDefaultSavedRecordsFile ||
               std::filesystem::is_regular_file(data / std::string(name), ec);
    }));
    take(removeLeftoverTempFiles(folder.root / kCamProfilesFolder, isProfileFileName));
    return removed;
}

} // namespace lt
