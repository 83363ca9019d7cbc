// The cam profile files an upload writes: "CP" + seven digits + ".txt" in the
// "Cam Profiles" folder, one per measurement.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/file_error.h"
#include "link/reply_reader.h"

namespace lt {

inline constexpr const char* kCamProfilesFolder = "Cam Profiles";

// A profile file is one reply of the logger, which never grows past
// kReplyLimit characters. A file many times that size is no profile and is
// not read.
inline constexpr std::uintmax_t kMaxCamProfileBytes = 20 * kReplyLimit;
inline constexpr const char* kCamProfileWhat = "a cam profile";

// The next free name, one above the highest numbered profile file, and that
// highest file as the most recent one (empty when there is none). Names
// that are not "CP" + digits + ".txt" take no part, so no saved profile is
// ever chosen again.
void FindNextCamFileName(const std::filesystem::path& folder, std::string& NextFileName,
                         std::string& LastFileName);

// DoMatch 1 when both files hold the same lines, to the end of both; any
// read error, or a file too large to be a profile, gives 0.
void CompareFiles(const std::filesystem::path& FileAndPathA,
                  const std::filesystem::path& FileAndPathB, std::int16_t& DoMatch);

// Saves a complete profile reply under the next name, or finds it equal to
// the most recent profile and reuses that name (DoMatch 1). The error when
// the new file could not be written.
std::optional<FileError> saveUploadedProfile(const std::filesystem::path& folder,
                                             const std::string& reply, std::string& NextFileName,
                                             std::int16_t& DoMatch);

} // namespace lt
