/*
 * Names and stores the cam profiles uploaded from the logger. Files are named "CP", at least seven
 * digits and ".txt". Numbers are kept as digit strings, so they can grow past any integer.
 * FindNextCamFileName finds the highest-numbered profile and the next free name.
 * saveUploadedProfile writes the new profile under that name; when it has the same lines as the
 * highest one, it deletes the new file and reports the older name.
 */
#include "link/profile_files.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <system_error>

#include "core/atomic_file.h"
#include "core/text_lines.h"

namespace lt {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMinimumDigits = 7;

// The number of a name "CP" + at least seven digits + ".txt" (any case).
std::optional<std::string> profileNumberDigits(const std::string& name) {
    // A name needs at least thirteen characters: two letters, seven digits and four for ".txt".
    if (name.size() < 2 + kMinimumDigits + 4)
        return std::nullopt;
    auto lower = [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    };
    if (lower(name[0]) != 'c' || lower(name[1]) != 'p')
        return std::nullopt;
    const std::string tail = name.substr(name.size() - 4);
    if (lower(tail[0]) != '.' || lower(tail[1]) != 't' || lower(tail[2]) != 'x' ||
        lower(tail[3]) != 't')
        return std::nullopt;
    std::string digits = name.substr(2, name.size() - 6);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // "CP0000000.txt" gives the empty string.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    return digits; // without leading zeros; "" is zero
}

bool numberLess(const std::string& a, const std::string& b) {
    // Without leading zeros, more digits always means a larger number.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

std::string plusOne(std::string digits) {
    // "199" becomes "200", "999" becomes "1000", and "" becomes "1".
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i)
        digits[static_cast<std::size_t>(i)] = '0';
    if (i < 0)
        digits.insert(digits.begin(), '1');
    else
        ++digits[static_cast<std::size_t>(i)];
    return digits;
}

std::string profileName(const std::string& digits) {
    // "1" becomes "CP0000001.txt"; eight or more digits are used as they are.
    const std::string padded =
        std::string(digits.size() < kMinimumDigits ? kMinimumDigits - digits.size() : 0, '0') +
        digits;
    return "CP" + padded + ".txt";
}

bool sameLines(std::string_view a, std::string_view b) {
    LineCursor linesA(a);
    LineCursor linesB(b);
    // A file with extra lines does not match.
    while (!linesA.atEnd() && !linesB.atEnd())
        if (linesA.next() != linesB.next())
            return false;
    return linesA.atEnd() && linesB.atEnd();
}

} // namespace

void FindNextCamFileName(const fs::path& folder, std::string& NextFileName,
                         std::string& LastFileName) {
    LastFileName.clear();
    std::string highest;
    bool any = false;
    std::error_code ec;
    // An error ends the scan without a message; a folder that cannot be read yields no profiles.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::optional<std::string> digits = profileNumberDigits(name);
        if (!digits || !it->is_regular_file(ec))
            continue;
        // Two names with the same number, such as cp0000005.txt and CP00000005.TXT, are settled by
        // the greater name, so the choice does not depend on listing order.
        if (!any || numberLess(highest, *digits) ||
            (!numberLess(*digits, highest) && name > LastFileName)) {
            highest = *digits;
            LastFileName = name;
            any = true;
        }
    }
    // With no profile, numbering starts at CP0000000.txt.
    std::string next = any ? plusOne(highest) : std::string();
    // Never a name in use, whatever its case or zeros.
    while (fs::exists(folder / profileName(next), ec))
        next = plusOne(next);
    NextFileName = profileName(next);
}

void CompareFiles(const fs::path& FileAndPathA, const fs::path& FileAndPathB,
                  std::int16_t& DoMatch) {
    const std::optional<std::string> a = readFile(FileAndPathA, kMaxCamProfileBytes).bytes;
    const std::optional<std::string> b = readFile(FileAndPathB, kMaxCamProfileBytes).bytes;
    // A file for which readFile gives no bytes counts as no match.
    DoMatch = a && b && sameLines(*a, *b) ? 1 : 0;
}

std::optional<FileError> saveUploadedProfile(const fs::path& folder, const std::string& reply,
                                             std::string& NextFileName, std::int16_t& DoMatch) {
    std::string LastFileName;
    FindNextCamFileName(folder, NextFileName, LastFileName);
    const fs::path newFile = folder / NextFileName;
    DoMatch = 0;
    // Written whole or not at all, so no half profile is compared later.
    if (std::optional<FileError> error = writeFileAtomically(newFile, reply + "\r\n"))
        return error;
    // The first profile has nothing to compare with.
    if (LastFileName.empty())
        return std::nullopt;
    CompareFiles(newFile, folder / LastFileName, DoMatch);
    // A repeat of the last profile is removed, and the caller gets the existing name.
    if (DoMatch == 1) {
        std::error_code ec;
        fs::remove(newFile, ec);
        NextFileName = LastFileName;
    }
    return std::nullopt;
}

} // namespace lt
