// The program's home folder: where its configuration, data folders and
// profiles live. Files shipped with the program are copied in on start,
// never over a file the user already has.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lt {

struct ShippedFile {
    std::string_view path; // relative to the home folder, "/" separated
    std::string_view bytes;
};

struct ShippedData {
    std::span<const ShippedFile> files;
    std::span<const std::string_view> folders; // relative, created when missing
};

// --home DIR, else $LOBETRACKER_HOME, else $XDG_DATA_HOME/Lobetracker
// (~/.local/share/Lobetracker).
std::filesystem::path resolveHomeFolder(const std::optional<std::string>& commandLineHome);

// Creates the folders and the missing shipped files. Returns what failed, empty when all went well.
std::string seedHomeFolder(const std::filesystem::path& home, const ShippedData& shipped);

} // namespace lt
