/*
 * Turns the text of a raw logger file into rows of whole numbers. readRawCamData skips an "OC"
 * header and picks the separator from one line. It then hands each remaining line to readLine,
 * which fills the first four columns of a zero-filled row.
 */
#include "analysis/raw_cam_data.h"

#include <string>

#include "analysis/profile_sample_table.h"
#include "core/lenient_parse.h"
#include "core/rounding.h"
#include "core/text_lines.h"

namespace lt {

namespace {

// Text that parseNumber or toInt32 cannot turn into a value becomes 0.
std::int32_t rounded(std::string_view text) {
    return toInt32(parseNumber(text)).value_or(0);
}

void readLine(std::string_view line, char separator, std::array<std::int32_t, 5>& row) {
    if (separator == ' ') {
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos)
            line = trimBlanks(line.substr(colon + 1));
    }
    // Each of columns 0 to 2 needs a separator after it, so a short line stops early and the later
    // columns stay 0: "5,6" gives 5, 0, 0, 0.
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
    LineCursor lines(text);
    const std::string_view firstLine = lines.next();
    const bool headerOC = firstLine == "OC";
    std::string_view sampleLine = firstLine;
    if (headerOC) {
        lines.next();
        sampleLine = lines.next();
    } else {
        // Without the header the cursor starts over, so the first line is read as data.
        lines = LineCursor(text);
    }
    const char separator = sampleLine.find(':') != std::string_view::npos ? ' ' : ',';

    RawCamData data;
    while (!lines.atEnd() && data.TempIn.size() < kMaxRawLines) {
        data.TempIn.emplace_back();
        readLine(lines.next(), separator, data.TempIn.back());
    }
    // Cnt is -1 when no line was read.
    data.Cnt = static_cast<int>(data.TempIn.size()) - 1;
    return data;
}

} // namespace lt
