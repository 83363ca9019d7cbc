// The lift templates as the calculator's table display shows them: a heading,
// an empty line and one line per template 1 to 12.
#pragma once

#include <string>
#include <vector>

#include "state/lift_templates.h"

namespace lt {

// Lines without their line ends.
std::vector<std::string> templateTableText(const LiftTemplates& templates);

} // namespace lt
