// "Export.txt": what the user is looking at as plain text, either the records
// grid as a fixed-width table or the data listing of the graphed profile.
#pragma once

#include <span>
#include <string>

#include "records/grid_model.h"

namespace lt {

inline constexpr const char* kExportFile = "Export.txt";
inline constexpr const char* kListingExportHeading = "Deg       ELft      ILft ";

// The title lines and one line per grid row, captions and the empty last row included.
std::string gridExportText(const std::string& DataFileName, const GridModel& grid);
// The title lines, the column heading and the listing's lines as they stand.
std::string listingExportText(const std::string& GraphedProfileFile,
                              std::span<const std::string> listingLines);

} // namespace lt
