#include "analysis/profile_listing.h"

#include <algorithm>
#include <charconv>

#include "analysis/profile_sample_table.h"
#include "core/lenient_parse.h"

namespace lt {

namespace {

constexpr std::size_t kDegreeWidth = 10; // the exhaust column starts here

std::string_view beforeBlank(std::string_view text) {
    return text.substr(0, std::min(text.find(' '), text.size()));
}

std::string_view afterBlank(std::string_view text) {
    const std::size_t blank = text.find(' ');
    return blank == std::string_view::npos ? std::string_view{} : text.substr(blank + 1);
}

// A number the reader wrote: digits, at most one point, a sign in front.
bool isPlainDecimal(std::string_view text) {
    if (text.empty())
        return false;
    std::size_t points = 0, digits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.')
            ++points;
        else if (!(c == '-' && i == 0))
            return false;
    }
    return points == 1 && digits > 0;
}

double decimal(std::string_view text) {
    if (text.empty())
        return 0;
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// True when a number with a point, read with `next` glued behind it, reads
// as itself: the digits `next` starts with add nothing when they are zeros.
bool gluesNothing(std::string_view next) {
    for (char c : next) {
        if (c == '0')
            continue;
        return c < '1' || c > '9';
    }
    return true;
}

} // namespace

void ProfileListing::add(std::string_view text, const ListedSample& sample) {
    lineStarts_.push_back(TotalInstr.size());
    TotalInstr += text;
    TotalInstr += "\r\n";
    samples.push_back(sample);
}

std::string_view ProfileListing::line(std::size_t i) const {
    const std::size_t start = lineStarts_.at(i);
    const std::size_t end = i + 1 < lineStarts_.size() ? lineStarts_[i + 1] : TotalInstr.size();
    return std::string_view(TotalInstr).substr(start, end - start - 2);
}

ListedSample readListedLine(std::string_view line) {
    ListedSample s;
    s.lineValue = parseNumber(line);
    s.degree = parseNumber(beforeBlank(line));
    // The graph: what follows the first blank, trimmed; the intake after its blank.
    const std::string_view rest = line.find(' ') == std::string_view::npos
                                      ? std::string_view{}
                                      : trimBlanks(afterBlank(line));
    s.exhaustAsGraphed = parseNumber(rest);
    s.intake = parseNumber(afterBlank(rest));
    // The events: the second blank-separated number of the trimmed line.
    s.exhaust = parseNumber(beforeBlank(trimBlanks(afterBlank(trimBlanks(line)))));
    return s;
}

ListedSample listedSampleOf(std::string_view degreeText, std::string_view exhaustText,
                            std::string_view intakeText, std::string_view line) {
    // The columns as the line's blanks part them: an empty exhaust column
    // lets the intake lift stand second.
    const std::string_view second = exhaustText.empty() ? intakeText : exhaustText;
    const std::string_view third = exhaustText.empty() ? std::string_view{} : intakeText;
    const bool parted = degreeText.size() < kDegreeWidth && exhaustText.size() < kDegreeWidth;
    const bool plain = isPlainDecimal(degreeText) && (second.empty() || isPlainDecimal(second)) &&
                       (third.empty() || isPlainDecimal(third));
    if (!parted || !plain || !gluesNothing(second) || !gluesNothing(third))
        return readListedLine(line);
    ListedSample s;
    s.degree = decimal(degreeText);
    s.lineValue = s.degree;
    s.exhaust = decimal(second);
    s.exhaustAsGraphed = s.exhaust;
    s.intake = decimal(third);
    return s;
}

} // namespace lt
