#include "analysis/profile_file_reader.h"

#include "core/lenient_parse.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "core/text_lines.h"

namespace lt {

std::string_view trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

namespace {

void lowerMinimum(int& minimum, double value) {
    if (value < minimum)
        if (auto rounded = toInt16(value))
            minimum = *rounded;
}

// Drops the blank that separates the count from "]:".
void readTdcLine(std::string_view line, ProfileFileContent& content) {
    std::string_view after = line.substr(line.find("]:") + 2);
    if (!after.empty())
        after.remove_prefix(1);
    content.tdcCount = parseNumber(trimBlanks(after));
    content.tdcLineSeen = true;
}

// The encoder count printed as a negative number is a 16-bit count above
// 32767; the logger's longer sample lines carry it with more text behind.
// The unsigned count is the number its text (15 digits) reads back as.
double encoderCell(std::string_view rest) {
    const std::size_t blank = rest.find(' ');
    if (blank == std::string_view::npos)
        return parseNumber(rest);
    const double value = parseNumber(rest.substr(0, blank));
    if (value < 0)
        return parseNumber(trimmedNumberText(value + 65536));
    return value;
}

void readSampleLine(std::string_view line, ProfileFileContent& content) {
    const std::size_t colon = line.find(':');
    const auto index = toInt16(parseNumber(trimBlanks(line.substr(0, colon + 1))));
    if (!index || *index < 0 || *index > kMaxProfileSampleIndex)
        return;
    ProfileSampleTable& table = content.LobetrackCycleData;
    if (table.cells.size() <= static_cast<std::size_t>(*index))
        table.cells.resize(static_cast<std::size_t>(*index) + 1);
    table.N = *index;

    std::string_view rest = trimBlanks(line.substr(colon + 1));
    for (int field = 0; field < 3; ++field) {
        const std::size_t blank = rest.find(' ');
        if (blank == std::string_view::npos)
            break; // the fields not reached keep what they held
        const double value = parseNumber(trimBlanks(rest.substr(0, blank)));
        table.cell(field, *index) = value;
        if (field == 0)
            lowerMinimum(content.minA, value);
        if (field == 1)
            lowerMinimum(content.minB, value);
        rest = trimBlanks(rest.substr(blank + 1));
    }
    table.cell(3, *index) = encoderCell(rest);
}

} // namespace

ProfileFileContent readProfileText(std::string_view text) {
    ProfileFileContent content;
    for (LineCursor lines(text); !lines.atEnd();) {
        const std::string_view line = lines.next();
        if (line.empty())
            continue;
        if (line.find("]:") != std::string_view::npos)
            readTdcLine(line, content);
        else if (line.find(':') != std::string_view::npos)
            readSampleLine(line, content);
    }
    return content;
}

} // namespace lt
