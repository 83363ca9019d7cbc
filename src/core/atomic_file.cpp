#include "core/atomic_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <string>
#include <unistd.h>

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

} // namespace

std::optional<FileError> writeFileAtomically(const std::filesystem::path& path,
                                             std::string_view bytes,
                                             const std::function<void()>& beforeRename) {
    std::string temp = path.string() + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return fileErrorFromErrno(errno);
    ::fchmod(fd, 0644);

    std::optional<FileError> error = writeAll(fd, bytes);
    if (!error && ::fsync(fd) != 0)
        error = fileErrorFromErrno(errno);
    if (::close(fd) != 0 && !error)
        error = fileErrorFromErrno(errno);
    if (error) {
        ::unlink(temp.c_str());
        return error;
    }
    if (beforeRename) {
        try {
            beforeRename();
        } catch (...) {
            ::unlink(temp.c_str());
            throw;
        }
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = fileErrorFromErrno(errno);
        ::unlink(temp.c_str());
        return error;
    }
    return std::nullopt;
}

} // namespace lt
