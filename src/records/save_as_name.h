// The name a data file is saved under: cut to 40 characters, and never one of
// the crate-motor data files shipped with the program.
#pragma once

#include <cstddef>
#include <string>

namespace lt {

inline constexpr std::size_t kLongestDataFileName = 40;

struct SaveAsName {
    bool hasFolder = false; // the chosen path had a "/"
    std::string folder;     // what comes before its last "/" ("" for the root)
    std::string name;
    bool shortened = false;

    std::string path() const { return hasFolder ? folder + "/" + name : name; }
};

// Splits a chosen path at its last "/" and cuts the file name to its first 40
// characters (never in the middle of a UTF-8 character).
SaveAsName splitSaveAsPath(const std::string& chosenPath);

// "GM 602" and "GM 604" in any letter case.
bool isReservedDataFileName(const std::string& name);

std::string shortenedNameText(const std::string& name);
std::string reservedNameText(const std::string& name);

} // namespace lt
