/*
 * Splits a chosen save path at its last "/" (a backslash is not a separator), cuts the file name
 * to kLongestDataFileName bytes without splitting a UTF-8 character, and checks the name against
 * the two reserved names. The texts shown for a shortened or reserved name are built here as well.
 */
#include "records/save_as_name.h"

#include "core/blank_trim.h"

namespace lt {

namespace {
bool continuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
} // namespace

SaveAsName splitSaveAsPath(const std::string& chosenPath) {
    SaveAsName out;
    const std::size_t slash = chosenPath.find_last_of('/');
    if (slash != std::string::npos) {
        out.hasFolder = true;
        out.folder = chosenPath.substr(0, slash);
        out.name = chosenPath.substr(slash + 1);
    } else {
        out.name = chosenPath;
    }
    if (out.name.size() > kLongestDataFileName) {
        // With 39 ASCII bytes followed by a two-byte character at indices 39 and 40, index 40 is a
        // continuation byte, so the cut falls back to 39.
        std::size_t cut = kLongestDataFileName;
        // A name in UTF-8 keeps whole characters.
        while (cut > 0 && continuationByte(out.name[cut]))
            --cut;
        out.name.resize(cut);
        out.shortened = true;
    }
    return out;
}

bool isReservedDataFileName(const std::string& name) {
    // A whole-name match: "gm 602" is reserved, "GM 602.txt" is not.
    const std::string capitals = upper(name);
    return capitals == "GM 602" || capitals == "GM 604";
}

std::string shortenedNameText(const std::string& name) {
    return "File Name shortened to first 40 characters:\r\r    " + name;
}

std::string reservedNameText(const std::string& name) {
    return "The file name    " + name +
           "    is reserved for the Baseline Cam Profile of this 'Crate Motor'.  Try again, this "
           "time using a different name.  (Just changing 1 character in the name is enough to "
           "create a different name.)";
}

} // namespace lt
