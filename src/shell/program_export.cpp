// Export to text: the records grid, or the graphed profile's data listing,
// into "Export.txt", opened in the text viewer.
#include "shell/program.h"

#include "core/atomic_file.h"
#include "records/export_text.h"

namespace lt {

std::optional<std::filesystem::path> Program::writeExport(ExportLayout layout) {
    // A profile listing takes the graphed profile's file name and the listing's lines. Any other
    // layout writes the records grid.
    const std::string text =
        layout == ExportLayout::ProfileListing
            ? listingExportText(graph.state.GraphedProfileFile, engine.listing.lines())
            : gridExportText(window.DataFileName, grid);
    const std::filesystem::path path = folder.file(kExportFile);
    // On a failed write, the message shows the path and the error, and the viewer never opens.
    if (const std::optional<FileError> error = writeFileAtomically(path, text)) {
        host.dialogs.show("The export could not be written:\r" + path.string() + "\r" +
                          error->description);
        return std::nullopt;
    }
    return path;
}

void Program::exportData() {
    // Live readings are stopped, and their events run, before the export text is built.
    if (live.running()) {
        stopLiveReadings();
        viewEvents_.processEvents();
    }
    const ExportLayout layout =
        ExportProfileListing ? ExportLayout::ProfileListing : ExportLayout::Grid;
    // The flag is cleared before writing, so the next plain Export writes the grid even if this
    // write fails.
    ExportProfileListing = false;
    if (const auto path = writeExport(layout))
        ShowTextFile(host.dialogs, launcher_, path->string(), kExportFile, 0);
}

void Program::dataListingExport() {
    ExportProfileListing = true;
    exportData();
}

} // namespace lt
