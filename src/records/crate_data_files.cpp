#include "records/crate_data_files.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "core/atomic_file.h"
#include "core/text_lines.h"

namespace lt {

namespace {

// Through a temporary file, so that a crash never leaves half a crate file
// that would then count as present.
bool copyMasterCopy(const std::filesystem::path& master, const std::filesystem::path& copy) {
    const std::optional<std::string> bytes = readFileBytes(master);
    return bytes && !writeFileAtomically(copy, *bytes);
}

} // namespace

void restoreCrateDataFiles(const ProgramFolder& folder, Dialogs& dialogs) {
    std::error_code ec;
    std::filesystem::create_directories(folder.dataFolder(), ec);
    for (const std::string name : {"GM 604", "GM 602"}) {
        const std::filesystem::path copy = folder.dataFolder() / name;
        // Anything by that name (even a folder) is left alone.
        if (std::filesystem::exists(std::filesystem::symlink_status(copy, ec)))
            continue;
        dialogs.show("The   " + name +
                     "   crate motor cam file provided with the program is missing.  This file "
                     "can be very important to some users and will now be restored.");
        if (copyMasterCopy(folder.file(name), copy))
            dialogs.show("Master copy of  " + name + "  restored.");
        else
            dialogs.show("Master copy of  " + name +
                         "  was not found.  You will have to reinstall the program to recover it.");
    }
}

} // namespace lt
