/*
 * Builds the hand-off text as fixed marker lines around the row's cells and the listing lines, and
 * writes it with one atomic file write.
 */
#include "analysis/handoff.h"

#include "core/atomic_file.h"
#include "core/text_lines.h"

namespace lt {

std::string handOffText(const std::vector<std::string>& rowCells,
                        const std::vector<std::string>& listingLines) {
    LineWriter out;
    out.line(kHandOffHeader);
    for (const std::string& cell : rowCells)
        out.line(cell);
    // Marks where the cells end and the listing begins, so either part may hold any number of
    // lines.
    out.line("End of Columns");
    for (const std::string& line : listingLines)
        out.line(line);
    out.line("End of Data from Lobetracker");
    return out.text();
}

std::optional<FileError> writeHandOffFile(const std::filesystem::path& file,
                                          const std::vector<std::string>& rowCells,
                                          const std::vector<std::string>& listingLines) {
    return writeFileAtomically(file, handOffText(rowCells, listingLines));
}

} // namespace lt
