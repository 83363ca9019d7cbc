/*
 * Finds, prepares and fills the program's home folder: resolveHomeFolder picks the path,
 * prepareHomeFolder checks it and creates it, and seedHomeFolder then adds the shipped folders and
 * any missing shipped files, each written whole through writeFileAtomically.
 */
#include "core/home_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <unistd.h>

#include "core/atomic_file.h"

namespace lt {

namespace fs = std::filesystem;

namespace {

// Makes a name absolute against the current working folder; when that fails, the name comes back
// as given.
fs::path absoluteOrEmpty(const std::string& name) {
    std::error_code ec;
    const fs::path path = fs::absolute(name, ec);
    return ec ? fs::path(name) : path;
}

// The deepest folder of path (or path itself) that exists.
fs::path existingAncestor(fs::path path) {
    std::error_code ec;
    // Climbs until something exists or no relative part is left; a relative name with no existing
    // part ends empty and becomes the current folder.
    while (!fs::exists(path, ec) && path.has_relative_path())
        path = path.parent_path();
    return path.empty() ? fs::path(".") : path;
}

std::string systemReason(int error) {
    return std::strerror(error);
}

} // namespace

fs::path resolveHomeFolder(const std::optional<std::string>& commandLineHome) {
    if (commandLineHome)
        return commandLineHome->empty() ? fs::path() : absoluteOrEmpty(*commandLineHome);
    // An empty variable counts as unset and falls through to the next choice.
    if (const char* home = std::getenv("LOBETRACKER_HOME"); home && *home)
        return absoluteOrEmpty(home);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / "Lobetracker";
    const char* userHome = std::getenv("HOME");
    // With HOME unset or empty, the path is relative to the current folder.
    return fs::path(userHome && *userHome ? userHome : ".") / ".local" / "share" / "Lobetracker";
}

std::string prepareHomeFolder(const fs::path& home) {
    if (home.empty())
        return "the home folder's name is empty";
    const std::string cannot = "the home folder " + home.string() + " cannot be used: ";
    std::error_code ec;
    const fs::file_status status = fs::status(home, ec);
    if (fs::exists(status) && !fs::is_directory(status))
        return cannot + "it is not a folder";
    // A missing folder is created only after its deepest existing ancestor proves to be a folder
    // this process may write into and enter, so a refused name leaves nothing behind; status
    // errors other than a missing path are reported as they are.
    if (!fs::exists(status)) {
        if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
            return cannot + ec.message();
        const fs::path ancestor = existingAncestor(home.parent_path());
        if (!fs::is_directory(ancestor, ec))
            return cannot + ancestor.string() + " is not a folder";
        if (::access(ancestor.c_str(), W_OK | X_OK) != 0)
            return cannot + ancestor.string() + ": " + systemReason(errno);
        fs::create_directories(home, ec);
        if (ec)
            return cannot + ec.message();
    }
    // Checked for a folder that already existed too, which may lack write or search permission.
    if (::access(home.c_str(), W_OK | X_OK) != 0)
        return cannot + systemReason(errno);
    return {};
}

std::string seedHomeFolder(const fs::path& home, const ShippedData& shipped) {
    std::string problems;
    std::error_code ec;
    for (std::string_view folder : shipped.folders) {
        fs::create_directories(home / folder, ec);
        // Each failure adds one line and the loops go on, so one bad entry does not stop the rest.
        if (ec)
            problems += "cannot create " + (home / folder).string() + ": " + ec.message() + "\n";
    }
    for (const ShippedFile& file : shipped.files) {
        const fs::path target = home / file.path;
        // Anything already at the target, file or folder, is left alone, so the user's own copy
        // survives every start.
        if (fs::exists(target, ec))
            continue;
        fs::create_directories(target.parent_path(), ec);
        // Whole or not at all: a half copy would count as there at the next start.
        if (const std::optional<FileError> error = writeFileAtomically(target, file.bytes))
            problems += "cannot write " + target.string() + ": " + error->description + "\n";
    }
    return problems;
}

} // namespace lt
