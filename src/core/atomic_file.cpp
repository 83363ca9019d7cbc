#include "core/atomic_file.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/leftover_temp_files.h"

namespace lt {
namespace {

std::optional<FileError> writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return fileErrorFromErrno(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

// A temporary file whose suffix is never a word, so that the start-up
// cleanup can tell it from a user's "NAME.backup".
int makeTempFile(const std::filesystem::path& path, std::string& temp) {
    for (;;) {
        temp = path.string() + ".XXXXXX";
        const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0 || !isWordSuffix(std::string_view(temp).substr(temp.size() - 6)))
            return fd;
        ::close(fd);
        ::unlink(temp.c_str());
    }
}

} // namespace

std::optional<FileError> writeFileAtomically(const std::filesystem::path& path,
                                             std::string_view bytes,
                                             const std::function<void()>& beforeRename) {
    // A folder in the file's place cannot be replaced: say so before a whole
    // copy is written beside it.
    struct stat target {};
    if (::stat(path.c_str(), &target) == 0) {
        if (S_ISDIR(target.st_mode))
            return fileErrorFromErrno(EISDIR);
        // The rename needs only the folder's permission: a file the user may
        // not write (one made read-only to keep it) would be replaced all the same.
        if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
            return fileErrorFromErrno(errno);
    }

    std::string temp;
    const int fd = makeTempFile(path, temp);
    if (fd < 0)
        return fileErrorFromErrno(errno);
    ::fchmod(fd, 0644);
    // Held until the rename, so that another start's cleanup never takes this
    // save for a leftover; the kernel drops it when the process dies.
    ::flock(fd, LOCK_EX);
    const int lock = ::dup(fd);

    std::optional<FileError> error = writeAll(fd, bytes);
    if (!error && ::fsync(fd) != 0)
        error = fileErrorFromErrno(errno);
    if (::close(fd) != 0 && !error)
        error = fileErrorFromErrno(errno);
    const auto dropTemp = [&] {
        ::unlink(temp.c_str());
        if (lock >= 0)
            ::close(lock);
    };
    if (error) {
        dropTemp();
        return error;
    }
    if (beforeRename) {
        try {
            beforeRename();
        } catch (...) {
            dropTemp();
            throw;
        }
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = fileErrorFromErrno(errno);
        dropTemp();
        return error;
    }
    if (lock >= 0)
        ::close(lock);
    return std::nullopt;
}

} // namespace lt
