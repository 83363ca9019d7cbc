#include "core/text_lines.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lt {

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

LineReader::LineReader(std::string text) : lines_(splitLines(text)) {}

std::string LineReader::readLine() {
    if (atEnd())
        return {};
    return lines_[next_++];
}

bool FileRead::notFound() const {
    return errnoValue == ENOENT || errnoValue == ENOTDIR;
}

namespace {

FileRead failedRead(int errnoValue) {
    FileRead result;
    result.error = fileErrorFromErrno(errnoValue);
    result.errnoValue = errnoValue;
    return result;
}

} // namespace

FileRead readFile(const std::filesystem::path& path) {
    // Non-blocking, so that a pipe where a file is expected does not hang the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return failedRead(errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int reason = errno;
        ::close(fd);
        return failedRead(reason);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        if (S_ISDIR(info.st_mode))
            return failedRead(EISDIR);
        FileRead result = failedRead(EINVAL);
        result.error->description = "Not a plain file";
        return result;
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int reason = errno;
            ::close(fd);
            return failedRead(reason);
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    FileRead result;
    result.bytes = std::move(bytes);
    return result;
}

std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
    return readFile(path).bytes;
}

} // namespace lt
