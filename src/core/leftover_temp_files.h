// What a save killed between writing its temporary file and the rename
// leaves behind: NAME.XXXXXX beside NAME (see atomic_file.h). The next start
// removes such leftovers, and nothing else.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace lt {

// Six letters of one case, or a capital and five small ones: how a person
// names a copy ("backup", "Backup", "BACKUP"). The writer never makes such a
// suffix, so the cleanup never removes one.
bool isWordSuffix(std::string_view suffix);

using SavedNameTest = std::function<bool(std::string_view name)>;

// NAME + "." + six letters or digits (not a word), where isSavedName(NAME).
bool isLeftoverTempName(std::string_view fileName, const SavedNameTest& isSavedName);

// Removes the plain files in folder that are leftovers of saves of the files
// isSavedName accepts; a temporary file that a running save still holds is
// kept. Returns what was removed. A missing folder is not an error.
std::vector<std::filesystem::path> removeLeftoverTempFiles(const std::filesystem::path& folder,
                                                           const SavedNameTest& isSavedName);

} // namespace lt
