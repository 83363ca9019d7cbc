/*
 * Finds files named NAME.XXXXXX in a folder whose NAME the caller's test accepts and whose
 * six-character suffix is not a word, and unlinks each one that no running save holds.
 * removeLeftoverTempFiles walks the folder and passes each file name to isLeftoverTempName, which
 * splits and checks it. For each match, removeUnlessHeld opens the file and tries a non-blocking
 * shared lock before unlinking, so a file under an exclusive lock stays. An iteration error ends
 * the walk quietly, so a missing folder yields an empty list.
 */
#include "core/leftover_temp_files.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace lt {

namespace {

constexpr std::size_t kSuffixLength = 6; // mkstemp's XXXXXX

bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Removes path unless a running save holds it; a save holds its temporary
// file locked until the rename.
bool removeUnlessHeld(const std::filesystem::path& path) {
    // O_NOFOLLOW makes the open fail on a symbolic link, so a link with a leftover's name is never
    // followed. O_NONBLOCK keeps the open from waiting on a FIFO or device that S_ISREG then
    // rejects.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat info {};
    bool removed = false;
    // The type check and the lock both use the open descriptor. LOCK_NB makes the lock fail at
    // once when another process holds an exclusive lock, so the cleanup never waits for a save.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_SH | LOCK_NB) == 0)
        removed = ::unlink(path.c_str()) == 0;
    ::close(fd);
    return removed;
}

} // namespace

// Worked cases: "backup", "Backup" and "BACKUP" are words; "bACKUP" is not, since a small first
// letter needs small letters after it; any digit makes "aB3xYz" no word. An empty suffix is no
// word.
bool isWordSuffix(std::string_view suffix) {
    if (suffix.empty())
        return false;
    const std::string_view rest = suffix.substr(1);
    const bool restLower = std::all_of(rest.begin(), rest.end(), isLower);
    const bool restUpper = std::all_of(rest.begin(), rest.end(), isUpper);
    return (isLower(suffix[0]) && restLower) || (isUpper(suffix[0]) && (restLower || restUpper));
}

bool isLeftoverTempName(std::string_view fileName, const SavedNameTest& isSavedName) {
    // Eight is the least: one name character, the dot and six suffix characters, as in "a.Xy3kQ9".
    if (fileName.size() < kSuffixLength + 2)
        return false;
    const std::string_view suffix = fileName.substr(fileName.size() - kSuffixLength);
    // For "notes.txt.a1B2c3" the suffix is "a1B2c3" and the name is "notes.txt"; the character
    // between them, at index 9, must be the dot.
    const std::string_view name = fileName.substr(0, fileName.size() - kSuffixLength - 1);
    if (fileName[name.size()] != '.')
        return false;
    if (!std::all_of(suffix.begin(), suffix.end(),
                     [](char c) { return isLower(c) || isUpper(c) || isDigit(c); }))
        return false;
    // isSavedName is called only when the suffix passes the word test, by short-circuit.
    return !isWordSuffix(suffix) && isSavedName(name);
}

std::vector<std::filesystem::path> removeLeftoverTempFiles(const std::filesystem::path& folder,
                                                           const SavedNameTest& isSavedName) {
    std::vector<std::filesystem::path> removed;
    std::error_code ec;
    // The error_code forms never throw: a missing folder sets ec in the constructor and a failed
    // step sets it in increment, and either ends the loop.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::filesystem::path& path = it->path();
        if (isLeftoverTempName(path.filename().string(), isSavedName) && removeUnlessHeld(path))
            removed.push_back(path);
    }
    return removed;
}

} // namespace lt
