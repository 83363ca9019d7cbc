#include "analysis/raw_cam_data.h"

#include <string>

#include "analysis/profile_sample_table.h"
#include "core/lenient_parse.h"
#include "core/rounding.h"
#include "core/text_lines.h"

namespace lt {

namespace {

std::int32_t rounded(std::string_view text) {
    return toInt32(parseNumber(text)).value_or(0);
}

void readLine(std::string_view line, char separator, std::array<std::int32_t, 5>& row) {
    if (separator == ' ') {
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos)
            line = trimBlanks(line.substr(colon + 1));
    }
    for (std::size_t column = 0; column < 3; ++column) {
        const std::size_t at = line.find(separator);
        if (at == std::string_view::npos)
            return;
        row[column] = rounded(line.substr(0, at));
        line = trimBlanks(line.substr(at + 1));
    }
    // Up to the first blank, so that a fifth value is not read as more digits.
    row[3] = rounded(line.substr(0, line.find(' ')));
}

} // namespace

RawCamData readRawCamData(std::string_view text) {
    const std::vector<std::string> lines = splitLines(text);
    const bool headerOC = !lines.empty() && lines[0] == "OC";
    const std::size_t first = headerOC ? 3 : 0;
    const std::string sampleLine =
        headerOC ? (lines.size() > 2 ? lines[2] : "") : (lines.empty() ? "" : lines[0]);
    const char separator = sampleLine.find(':') != std::string::npos ? ' ' : ',';

    RawCamData data;
    for (std::size_t k = first; k < lines.size(); ++k) {
        if (data.TempIn.size() >= kMaxRawLines)
            break;
        data.TempIn.emplace_back();
        readLine(lines[k], separator, data.TempIn.back());
    }
    data.Cnt = static_cast<int>(data.TempIn.size()) - 1;
    return data;
}

} // namespace lt
