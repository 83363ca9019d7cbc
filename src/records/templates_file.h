// "templates.txt": the lift templates kept on this computer, five lines per
// slot (name, intake and exhaust rocker ratio, intake and exhaust lash) in
// slot order from slot 0.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "core/file_error.h"
#include "state/lift_templates.h"

namespace lt {

inline constexpr const char* kTemplatesFileName = "CALC/templates.txt";
// Five lines for each slot 0 to 12.
inline constexpr std::size_t kTemplatesFileLines = kTemplateFieldCount * (kTemplateCount + 1);
// Short names and numbers: a file's lines need far less than this.
inline constexpr std::size_t kTemplatesFileMaxBytes = 1 << 20;

// Fills the table slot by slot until the file ends; lines beyond the table are
// not read. A missing or unreadable file leaves the table empty.
LiftTemplates readTemplatesFile(const std::filesystem::path& path);

// Writes every slot from 0 to 12 (65 lines) in place of the old file.
std::optional<FileError> writeTemplatesFile(const std::filesystem::path& path,
                                            const LiftTemplates& templates,
                                            const std::function<void()>& beforeRename = {});

} // namespace lt
