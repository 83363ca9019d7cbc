/*
 * Builds the templates page's lines: the heading, a blank line, then one line per template from 1
 * to kTemplateCount, each field left-aligned in a fixed column by padding with spaces. Slot 0 is
 * not drawn.
 */
#include "records/template_table_text.h"

namespace lt {

namespace {

constexpr std::size_t kNameWidth = 20;
constexpr std::size_t kValueWidth = 9;

// Only pads, never cuts: a 25-character name is kept whole and pushes that line's later columns 5
// characters to the right.
void appendPadded(std::string& line, const std::string& text, std::size_t width) {
    line += text;
    if (text.size() < width)
        line.append(width - text.size(), ' ');
}

} // namespace

std::vector<std::string> templateTableText(const LiftTemplates& templates) {
    std::vector<std::string> lines{kTemplateTableHeading, ""};
    for (int n = 1; n <= kTemplateCount; ++n) {
        std::string line;
        appendPadded(line, templates[n][kTemplateName], kNameWidth);
        for (int f = kIntakeRockerRatio; f < kTemplateFieldCount; ++f)
            appendPadded(line, templates[n][f], kValueWidth);
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace lt
