/*
 * Finds single-line spikes in the RPM column of a listing. For each three neighbouring lines, the
 * middle value is replaced when it departs sharply from the first while the third stays close to
 * the first. Every test uses the values as first read. TotalInstr is rebuilt from the first count
 * lines only when a line changed.
 */
#include "link/rpm_noise.h"

#include <algorithm>
#include <cmath>

#include "core/format_pattern.h"
#include "core/lenient_parse.h"

namespace lt {

namespace {

std::string afterFirstBlankTrimmed(const std::string& text) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos)
        return {};
    std::string rest = text.substr(blank + 1);
    // For an all-blank rest, the min erases everything; find_last_not_of then gives npos, whose +
    // 1 wraps to 0, leaving the string empty.
    rest.erase(0, std::min(rest.find_first_not_of(' '), rest.size()));
    rest.erase(rest.find_last_not_of(' ') + 1);
    return rest;
}

} // namespace

double rpmValueOf(const std::string& line) {
    if (line.find(' ') == std::string::npos)
        return 0;
    // Two cuts drop the first two columns: "10 12:00:01 3450" gives "12:00:01 3450", then "3450".
    return parseNumber(afterFirstBlankTrimmed(afterFirstBlankTrimmed(line)));
}

void CheckBlowbyRPMForNoise(std::vector<std::string>& lines, std::size_t count,
                            std::string& TotalInstr, std::int16_t& edited) {
    count = std::min(count, lines.size());
    edited = 0;
    // The values as they stood before any edit: a corrected spike does not
    // change how its neighbour is judged.
    std::vector<double> values;
    values.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        values.push_back(rpmValueOf(lines[i]));

    bool changed = false;
    for (std::size_t i = 2; i < count; ++i) {
        const double a = values[i - 2], b = values[i - 1], x = values[i];
        // A triple whose first or third value is not positive is not judged.
        if (!(x > 0 && a > 0))
            continue;
        const double d = std::fabs(b - a);
        const double c = std::fabs(x - a);
        // With a = 3000, b = 3500 and x = 3005, d = 500 > 200 and c = 5 < 10, so b is a spike;
        // with x = 3060, c = 60 and d / c = 8.3 > 5, so it is still flagged.
        if (!(d > 200 && (c < 10 || d / c > 5)))
            continue;
        std::string& spike = lines[i - 1];
        // The last blank from the second-to-last character back to the fifth.
        std::size_t blank = std::string::npos;
        // Only the text after the last blank at index 4 or later is replaced, so the leading
        // columns stay; a line shorter than 5 characters is skipped.
        for (std::size_t p = spike.size() >= 2 ? spike.size() - 2 : 0; spike.size() >= 5 && p >= 4;
             --p)
            if (spike[p] == ' ') {
                blank = p;
                break;
            }
        if (blank == std::string::npos)
            continue;
        spike = spike.substr(0, blank + 1) + formatNumber((x + a) / 2, "######0");
        changed = true;
    }
    if (!changed)
        return;
    edited = 1;
    TotalInstr.clear();
    for (std::size_t i = 0; i < count; ++i)
        TotalInstr += lines[i] + "\r\n";
}

} // namespace lt
