// How far the process's resident memory rises above where it stood: the peak
// is reset on construction (Linux /proc/self/clear_refs), so an earlier test
// in the same process hides nothing.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

namespace lt::test {

class PeakMemory {
  public:
    PeakMemory();
    // Nothing when the system could not reset or report the peak.
    std::optional<std::size_t> growthBytes() const;

  private:
    std::optional<std::size_t> startBytes_;
};

// Adds `bytes` bytes of empty CR LF lines at the end of the file.
void appendEmptyLines(const std::filesystem::path& file, std::size_t bytes);

} // namespace lt::test
