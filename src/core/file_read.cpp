#include "core/file_read.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace lt {

bool FileRead::notFound() const {
    return errnoValue == ENOENT || errnoValue == ENOTDIR;
}

bool FileRead::tooLarge() const {
    return errnoValue == EFBIG;
}

namespace {

constexpr std::size_t kChunk = 65536;

FileRead failedRead(int errnoValue, std::uintmax_t size = 0) {
    FileRead result;
    result.error = fileErrorFromErrno(errnoValue);
    result.errnoValue = errnoValue;
    result.size = size;
    return result;
}

FileRead readBytes(std::string bytes, std::uintmax_t size) {
    FileRead result;
    result.bytes = std::move(bytes);
    result.size = size;
    return result;
}

// A plain file open for reading, closed with the object.
class PlainFile {
  public:
    explicit PlainFile(const std::filesystem::path& path) {
        // Non-blocking, so that a pipe where a file is expected does not hang the open.
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd_ < 0) {
            failure_ = failedRead(errno);
            return;
        }
        struct stat info {};
        if (::fstat(fd_, &info) != 0) {
            failure_ = failedRead(errno);
            return;
        }
        if (S_ISDIR(info.st_mode)) {
            failure_ = failedRead(EISDIR);
        } else if (!S_ISREG(info.st_mode)) {
            failure_ = failedRead(EINVAL);
            failure_->error->description = "Not a plain file";
        }
        size_ = static_cast<std::uintmax_t>(info.st_size);
    }
    ~PlainFile() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    PlainFile(const PlainFile&) = delete;
    PlainFile& operator=(const PlainFile&) = delete;

    const std::optional<FileRead>& failure() const { return failure_; }
    std::uintmax_t size() const { return size_; }

    // Appends up to `count` bytes: how many, 0 at the end, -1 (errno set) on an error.
    ssize_t appendTo(std::string& bytes, std::size_t count) {
        char buffer[kChunk];
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, std::min(count, sizeof buffer));
            if (got < 0 && errno == EINTR)
                continue;
            if (got > 0)
                bytes.append(buffer, static_cast<std::size_t>(got));
            return got;
        }
    }

  private:
    int fd_ = -1;
    std::uintmax_t size_ = 0;
    std::optional<FileRead> failure_;
};

// Counts line ends as bytes arrive; a CR LF split between two reads is one end.
class LineEndCount {
  public:
    // Scans the bytes not yet seen, up to the end of line `maxLines`.
    void scan(const std::string& bytes, std::size_t maxLines) {
        for (; scanned_ < bytes.size() && lines_ < maxLines; ++scanned_) {
            const char c = bytes[scanned_];
            const bool lfOfCrLf = c == '\n' && crBefore_;
            crBefore_ = c == '\r';
            if (c == '\r' || c == '\n') {
                lines_ += lfOfCrLf ? 0 : 1;
                lastEnd_ = scanned_ + 1;
            }
        }
    }
    std::size_t lines() const { return lines_; }
    std::size_t lastEnd() const { return lastEnd_; } // just after the last line end seen

  private:
    std::size_t scanned_ = 0;
    std::size_t lines_ = 0;
    std::size_t lastEnd_ = 0;
    bool crBefore_ = false;
};

} // namespace

FileRead readFile(const std::filesystem::path& path) {
    return readFile(path, std::numeric_limits<std::uintmax_t>::max());
}

FileRead readFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    PlainFile file(path);
    if (file.failure())
        return *file.failure();
    if (file.size() > maxBytes)
        return failedRead(EFBIG, file.size());
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(file.size()));
    for (;;) {
        const ssize_t got = file.appendTo(bytes, kChunk);
        if (got == 0)
            return readBytes(std::move(bytes), file.size());
        if (got < 0)
            return failedRead(errno, file.size());
        // It grew after its size was looked at.
        if (bytes.size() > maxBytes)
            return failedRead(EFBIG, std::max<std::uintmax_t>(file.size(), bytes.size()));
    }
}

FileRead readFileHead(const std::filesystem::path& path, std::size_t maxLines,
                      std::size_t maxBytes) {
    PlainFile file(path);
    if (file.failure())
        return *file.failure();
    std::string bytes;
    LineEndCount ends;
    while (ends.lines() < maxLines) {
        // At the byte limit one more byte tells a cut line from the file's end.
        const std::size_t room = maxBytes - std::min(maxBytes, bytes.size());
        const ssize_t got = file.appendTo(bytes, room == 0 ? 1 : std::min(room, kChunk));
        if (got == 0)
            return readBytes(std::move(bytes), file.size());
        if (got < 0)
            return failedRead(errno, file.size());
        if (bytes.size() > maxBytes) {
            bytes.resize(ends.lastEnd());
            return readBytes(std::move(bytes), file.size());
        }
        ends.scan(bytes, maxLines);
    }
    bytes.resize(ends.lastEnd());
    return readBytes(std::move(bytes), file.size());
}

std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
    return readFile(path).bytes;
}

std::string fileTooLargeText(std::string_view name, std::string_view what, std::uintmax_t size) {
    return "The file " + std::string(name) + " is too large to be " + std::string(what) + " (" +
           std::to_string(size) + " bytes).";
}

} // namespace lt
