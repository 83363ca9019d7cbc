// The hand-off file "KestrovaOut.txt" that Kestrova reads back: the graphed
// record's grid cells and the data listing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/file_error.h"

namespace lt {

inline constexpr const char* kHandOffFile = "KestrovaOut.txt";
inline constexpr const char* kHandOffHeader = "Lobetracker results v1.1 A";

std::string handOffText(const std::vector<std::string>& rowCells,
                        const std::vector<std::string>& listingLines);

std::optional<FileError> writeHandOffFile(const std::filesystem::path& file,
                                          const std::vector<std::string>& rowCells,
                                          const std::vector<std::string>& listingLines);

} // namespace lt
