/*
 * Builds the export text: a title line naming the source, a dashed rule, then either the grid's
 * fixed-width lines or the listing heading followed by the listing lines unchanged.
 */
#include "records/export_text.h"

#include "core/text_lines.h"
#include "records/grid_export_table.h"

namespace lt {

std::string gridExportText(const std::string& DataFileName, const GridModel& grid) {
    LineWriter out;
    out.line("File: " + DataFileName);
    // The grid's rule is 72 dashes wide and the listing's is 31.
    out.line(std::string(72, '-'));
    for (const std::string& line : gridExportLines(grid))
        out.line(line);
    return out.text();
}

std::string listingExportText(const std::string& GraphedProfileFile,
                              std::span<const std::string> listingLines) {
    LineWriter out;
    out.line("Profile File: " + GraphedProfileFile);
    out.line(std::string(31, '-'));
    out.line(kListingExportHeading);
    for (const std::string& line : listingLines)
        out.line(line);
    return out.text();
}

} // namespace lt
