// Two small text rules many readers share: blanks trimmed off both ends
// (tabs and line ends stay), and capitals for comparisons that ignore case.
#pragma once

#include <string>
#include <string_view>

namespace lt {

std::string trimmed(std::string_view text);
std::string upper(std::string text);

} // namespace lt
