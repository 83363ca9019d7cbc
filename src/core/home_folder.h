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
// (~/.local/share/Lobetracker). A --home that is given but empty gives the
// empty path, which prepareHomeFolder refuses: it never means the default.
std::filesystem::path resolveHomeFolder(const std::optional<std::string>& commandLineHome);

// Creates the home folder when it is missing. Returns why it cannot be used
// (an empty name, a file, a folder that cannot be created or written), empty
// when it can; a name that cannot be used creates nothing.
std::string prepareHomeFolder(const std::filesystem::path& home);

// Creates the folders and the missing shipped files. Returns what failed, empty when all went well.
std::string seedHomeFolder(const std::filesystem::path& home, const ShippedData& shipped);

} // namespace lt
