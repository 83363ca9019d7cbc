/*
 * Measures how far resident memory rises during a test, using Linux /proc. The constructor resets
 * the recorded peak and notes the current resident size; growthBytes later reads the peak and
 * subtracts that start. Both values come from lines of /proc/self/status. A helper also grows a
 * file with empty CR LF lines, for tests that need a large input.
 */
#include "support/peak_memory.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace lt::test {

namespace {

// A "VmRSS:" or "VmHWM:" line of /proc/self/status, in bytes.
std::optional<std::size_t> statusBytes(const std::string& key) {
    // Reads word by word until the key is found; the next word is the value in kilobytes.
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == key) {
            std::size_t kilobytes = 0;
            if (status >> kilobytes)
                return kilobytes * 1024;
            // The key was found but no number followed it.
            return std::nullopt;
        }
    return std::nullopt;
}

} // namespace

PeakMemory::PeakMemory() {
    std::ofstream reset("/proc/self/clear_refs");
    // Writing "5" to clear_refs resets the peak resident size to the current one.
    reset << "5";
    reset.close();
    // The start is noted only when the reset succeeded, so growthBytes reports nothing rather than
    // a peak left over from earlier work.
    if (reset)
        startBytes_ = statusBytes("VmRSS:");
}

std::optional<std::size_t> PeakMemory::growthBytes() const {
    const std::optional<std::size_t> peak = statusBytes("VmHWM:");
    if (!startBytes_ || !peak)
        return std::nullopt;
    // A peak below the start gives 0 rather than wrapping round.
    return *peak > *startBytes_ ? *peak - *startBytes_ : 0;
}

void appendEmptyLines(const std::filesystem::path& file, std::size_t bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::app);
    std::string chunk;
    // One chunk is 32768 CR LF pairs, 65536 bytes; the last write is cut short, so 100000 bytes
    // writes 65536 and then 34464, and an odd count ends on a lone CR.
    for (int i = 0; i < 32768; ++i)
        chunk += "\r\n";
    for (std::size_t written = 0; written < bytes; written += chunk.size())
        out.write(chunk.data(),
                  static_cast<std::streamsize>(std::min(chunk.size(), bytes - written)));
}

} // namespace lt::test
