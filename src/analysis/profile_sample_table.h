// LobetrackCycleData: the samples of one cam profile as the numbers their
// file fields read as, f0 and f1 the lift channels, f2 the pressure sensor,
// f3 the encoder count.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lt {

inline constexpr int kMaxProfileSampleIndex = 5000;
inline constexpr int kProfileFieldCount = 4;

using ProfileSample = std::array<double, kProfileFieldCount>;

struct ProfileSampleTable {
    std::vector<ProfileSample> cells; // by sample index, then field; may reach past N
    int N = -1; // LobetrackCycleDataCount: index of the last sample line read; -1 for none

    double& cell(int field, int i) {
        return cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(field)];
    }
    double cell(int field, int i) const {
        return cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(field)];
    }
    // Samples 0..N.
    std::span<ProfileSample> samples() { return std::span(cells).first(count()); }
    std::span<const ProfileSample> samples() const { return std::span(cells).first(count()); }

  private:
    std::size_t count() const { return N < 0 ? 0 : static_cast<std::size_t>(N) + 1; }
};

// Blanks removed from both ends (only blanks, as the program's texts trim).
std::string_view trimBlanks(std::string_view text);

} // namespace lt
