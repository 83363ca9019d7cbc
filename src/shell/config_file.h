// AFConfig.qmi: 111 lines, one setting a line, read once at start and
// written once at exit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/file_error.h"
#include "state/settings.h"

namespace lt {

inline constexpr int kConfigLineCount = 111;
inline constexpr const char* kConfigFileName = "AFConfig.qmi";
// Its lines hold numbers, names and paths: far less than this, whatever
// follows them in the file.
inline constexpr std::size_t kConfigMaxBytes = 1 << 20;

enum class ConfigEncoding { Integer, TextLine, TextField, Unused, Reserved };

// One line of the file: its setting's name and where its value lives.
struct ConfigLine {
    std::string name; // empty for unused and reserved lines
    ConfigEncoding encoding;
    std::int16_t* integer = nullptr;
    std::string* text = nullptr;      // read into, and written from unless writeFrom is set
    std::string* writeFrom = nullptr; // line 17 is read into one variable and written from another
};

std::vector<ConfigLine> configLayout(Settings& settings);

// What the file system calls a file, or "" when there is none (the example
// folder fix-up asks this).
using FileNameLookup = std::function<std::string(const std::string& path)>;
std::string lookUpFileName(const std::string& path);

enum class ConfigDirection { Read = 0, Write = 1 };

struct ConfigResult {
    bool fileFound = true;
    std::optional<FileError> readError; // there, but not readable; missing is no error
    std::optional<FileError> writeError;
};

ConfigResult ReadWriteConfig(ConfigDirection direction, Settings& settings,
                             const std::filesystem::path& file,
                             const FileNameLookup& lookup = lookUpFileName);

// The message for a read error: "ReadWriteConfigEr: ", the system's
// description and the file, as the saved records file reports its errors.
std::string configReadErrorText(const FileError& error, const std::filesystem::path& file);

std::string configText(Settings& settings);
void readConfigText(const std::string& text, Settings& settings,
                    const FileNameLookup& lookup = lookUpFileName);

} // namespace lt
