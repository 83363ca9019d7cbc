#include "records/calc_template_table.h"

namespace lt {

namespace {

// A text longer than its column is kept whole: the columns after it shift.
std::string padded(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

} // namespace

std::vector<std::string> templateTableText(const LiftTemplates& templates) {
    std::vector<std::string> lines{"Name                I RAR    E RAR    I Lash   E Lash", ""};
    for (int n = 1; n <= kTemplateCount; ++n) {
        const LiftTemplate& slot = templates[static_cast<std::size_t>(n)];
        std::string line = padded(slot[kTemplateName], 20);
        for (int f = kIntakeRockerRatio; f <= kExhaustLash; ++f)
            line += padded(slot[static_cast<std::size_t>(f)], 9);
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace lt
