// The display name of the current data file: the path below the data folder
// ("Sub/File1"), or the file name for a file elsewhere.
#pragma once

#include <string>

#include "state/program_folder.h"

namespace lt {

inline constexpr const char* kUntitled = "Untitled";

std::string DataFileDisplayName(const std::string& DataFilePath, const ProgramFolder& folder);

// "Lobetracker Data Logger - Quillmark Inc.   [ Name ]"
std::string captionFor(const std::string& DataFileName);

} // namespace lt
