// Replaces a file's content so that a crash, a kill or a full disk leaves
// either the old file or the new one, never a mix: the bytes go to a
// temporary file NAME.XXXXXX in the same folder, which is then renamed over
// the old one. A kill in between leaves the temporary file; the next start
// removes it (removeLeftoverTempFiles).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "core/file_error.h"

namespace lt {

// beforeRename runs after the new bytes are on disk and before the rename;
// tests use it to stand for a crash at the worst moment.
std::optional<FileError> writeFileAtomically(const std::filesystem::path& path,
                                             std::string_view bytes,
                                             const std::function<void()>& beforeRename = {});

} // namespace lt
