// LobetrackCycleData: the samples of one cam profile as text cells, f0 and f1
// the lift channels, f2 the pressure sensor, f3 the encoder count.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lt {

inline constexpr int kMaxProfileSampleIndex = 5000;
inline constexpr int kProfileFieldCount = 4;

struct ProfileSampleTable {
    std::vector<std::array<std::string, kProfileFieldCount>> cells; // by sample index, then field
    int N = -1; // LobetrackCycleDataCount: index of the last sample line read; -1 for none

    std::string& cell(int field, int i) {
        return cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(field)];
    }
    const std::string& cell(int field, int i) const {
        return cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(field)];
    }
    double value(int field, int i) const;
    // Every cell of samples 0..N read as a number, once.
    std::vector<std::array<double, kProfileFieldCount>> values() const;
};

// Blanks removed from both ends (only blanks, as the program's texts trim).
std::string_view trimBlanks(std::string_view text);

} // namespace lt
