// At start: removes the temporary files that saves killed before their
// rename left in the program's folders (the configuration, the saved records
// and data files, the profile files, the events report, the hand-off file).
#pragma once

#include <filesystem>
#include <vector>

#include "state/program_folder.h"

namespace lt {

std::vector<std::filesystem::path> removeLeftoverSaves(const ProgramFolder& folder);

} // namespace lt
