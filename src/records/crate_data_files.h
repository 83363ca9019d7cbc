// The crate-motor data files "GM 602" and "GM 604" in the data folder: put
// back from the master copies in the program folder when they are missing.
#pragma once

#include "core/host.h"
#include "state/program_folder.h"

namespace lt {

// "GM 604" first, then "GM 602"; each missing one is reported, and so is
// whether its master copy could be put in its place.
void restoreCrateDataFiles(const ProgramFolder& folder, Dialogs& dialogs);

} // namespace lt
