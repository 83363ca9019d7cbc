// The templates table as the templates page draws it in a fixed-pitch font.
#pragma once

#include <string>
#include <vector>

#include "state/lift_templates.h"

namespace lt {

inline constexpr const char* kTemplateTableHeading =
    "Name                I RAR    E RAR    I Lash   E Lash";

// The heading, an empty line, then templates 1 to 12: the name padded to 20
// characters, each value to 9; a longer text is kept whole.
std::vector<std::string> templateTableText(const LiftTemplates& templates);

} // namespace lt
