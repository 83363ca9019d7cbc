/*
 * Repairs encoder glitches in place. It takes the encoder column (f3) of samples 0..N and the step
 * between each pair of neighbours, then sets a band around the average forward step. Where a long
 * step meets a short one and the step after them is normal, the four counts around the pair are
 * re-spaced evenly.
 */
#include "analysis/cam_smoothing.h"

#include <cstdint>
#include <vector>

#include "core/rounding.h"

namespace lt {

namespace {

constexpr int kEncoder = 3;

std::vector<double> encoderCounts(const ProfileSampleTable& table, int N) {
    std::vector<double> counts(static_cast<std::size_t>(N) + 1);
    for (int i = 0; i <= N; ++i)
        counts[static_cast<std::size_t>(i)] = table.cell(kEncoder, i);
    return counts;
}

// Steps d(i) = f3(i) - f3(i-1); entry 0 is unused. A step too large for 32
// bits stays 0, which never counts as a glitch.
std::vector<std::int32_t> encoderSteps(const std::vector<double>& counts) {
    std::vector<std::int32_t> d(counts.size(), 0);
    for (std::size_t i = 1; i < counts.size(); ++i)
        d[i] = toInt32(counts[i] - counts[i - 1]).value_or(0);
    return d;
}

} // namespace

// Needs at least one step and a cell for sample N; otherwise the table is left unchanged.
void SmoothCamGraphs(ProfileSampleTable& table, int N) {
    if (N < 1 || static_cast<int>(table.cells.size()) <= N)
        return;
    // The steps in d come once from the unrepaired counts and are not recomputed after a repair.
    std::vector<double> counts = encoderCounts(table, N); // kept up to date with the repairs
    const std::vector<std::int32_t> d = encoderSteps(counts);
    double sum = 0;
    int count = 0;
    for (int i = 1; i <= N; ++i)
        if (d[static_cast<std::size_t>(i)] >= 1) {
            sum += d[static_cast<std::size_t>(i)];
            ++count;
        }
    if (count == 0)
        return;
    // Only forward steps make the average; an average of 10 gives the band lo 7 to hi 13.
    const float avg = static_cast<float>(sum / count);
    const double hi = roundHalfEven(avg * 1.3);
    const double lo = roundHalfEven(avg * 0.7);
    const auto step = [&](int i) { return static_cast<double>(d[static_cast<std::size_t>(i)]); };

    // Stops at N-2 because each test reads step(i+2).
    for (int i = 2; i <= N - 2; ++i) {
        if (step(i) < -10000 || step(i - 1) < -10000)
            continue; // a counter wrap
        if (lo <= step(i) && step(i) <= hi)
            continue;
        const bool longShort =
            (step(i) > hi && step(i + 1) < lo) || (step(i + 1) > hi && step(i) < lo);
        if (!longShort || !(lo < step(i + 2) && step(i + 2) < hi))
            continue;
        const auto Y = toInt16(counts[static_cast<std::size_t>(i - 1)]);
        const auto Z = toInt16(counts[static_cast<std::size_t>(i + 2)]);
        if (!Y || !Z)
            continue; // the 16-bit repair cannot express these counts
        // Example with average 10: counts 100,110,125,130,140 give steps 15,5,10 from i=2, so
        // Y=110, Z=140 and even=10; samples 1..4 become 110,120,130,140.
        const double even = roundHalfEven((*Z - *Y) / 3.0);
        for (int k = 0; k < 4; ++k) {
            table.cell(kEncoder, i - 1 + k) = *Y + k * even;
            counts[static_cast<std::size_t>(i - 1 + k)] = *Y + k * even;
        }
    }
}

} // namespace lt
