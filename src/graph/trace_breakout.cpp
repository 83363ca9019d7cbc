/*
 * Splits one reading or listing line into trace values: the first field is cut off, then each pass
 * parses the text up to the next separator, turns C into F for comma lines when asked, and stores
 * the number and its text in the shared StripChartState.
 */
#include "graph/trace_breakout.h"

#include <algorithm>

#include "core/blank_trim.h"
#include "core/format_pattern.h"
#include "core/lenient_parse.h"

namespace lt {

namespace {

// The last `count` characters, or all of them when count reaches past the start.
std::string lastCharacters(const std::string& text, long count) {
    if (count <= 0)
        return {};
    if (static_cast<std::size_t>(count) >= text.size())
        return text;
    return text.substr(text.size() - static_cast<std::size_t>(count));
}

} // namespace

void BreakoutTempData(std::string Kxx, int NumTraces, StripChartState& state, bool tempUnitsC) {
    const int traces = std::clamp(NumTraces, 0, kMaxTraces);
    // A blank line zeroes the readings of the first traces but leaves their TraceValueTexts as
    // they were.
    if (trimmed(Kxx).empty()) {
        for (int i = 0; i < traces; ++i)
            state.GaugeReadingArray[static_cast<std::size_t>(i)] = 0;
        return;
    }
    const bool commas = Kxx.find(',') != std::string::npos;
    const char separator = commas ? ',' : ' ';
    // Without commas one more character is dropped past each blank, as in "0.5  20  21": the first
    // blank is at position 4, so the last 11 - 1 - 4 = 6 characters, "20  21", are kept.
    const long skip = commas ? 0 : 1;
    // A comma line shown in F turns 20 into 20 * 1.8 + 32 = 68.
    const double factor = (commas && !tempUnitsC) ? 1.8 : 1;
    const double offset = (commas && !tempUnitsC) ? 32 : 0;

    // Positions count from 1, 0 when the separator is missing.
    auto positionOf = [separator](const std::string& text) -> long {
        const auto at = text.find(separator);
        return at == std::string::npos ? 0 : static_cast<long>(at) + 1;
    };
    const long p = positionOf(Kxx);
    Kxx = trimmed(lastCharacters(Kxx, static_cast<long>(Kxx.size()) - skip - p));
    for (int t = 0; t < traces; ++t) {
        const auto i = static_cast<std::size_t>(t);
        const long q = positionOf(Kxx);
        const std::string field = q == 0 ? Kxx : Kxx.substr(0, static_cast<std::size_t>(q));
        const double value = parseNumber(trimmed(field)) * factor + offset;
        state.GaugeReadingArray[i] = static_cast<float>(value);
        state.TraceValueTexts[i] = formatNumber(value, "#####.000");
        Kxx = trimmed(lastCharacters(Kxx, static_cast<long>(Kxx.size()) - skip - q));
    }
}

} // namespace lt
