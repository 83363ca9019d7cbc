/*
 * Trims the space character only, not tabs, from both ends, and capitalises byte by byte through
 * std::toupper.
 */
#include "core/blank_trim.h"

#include <cctype>

namespace lt {

std::string trimmed(std::string_view text) {
    // An empty or all-blank text gives the empty string.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string upper(std::string text) {
    // The cast to unsigned char keeps bytes above 127 from reaching toupper as negative values,
    // which it does not accept.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace lt
