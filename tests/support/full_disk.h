// A disk that is full for the files this process writes, while in scope: no
// file grows past `room` bytes, and a write beyond fails with EFBIG ("File
// too large") where a full disk fails with ENOSPC. Pipes and terminals are
// not limited.
#pragma once

#include <csignal>
#include <cstdint>
#include <sys/resource.h>

namespace lt::test {

class FullDisk {
  public:
    explicit FullDisk(std::uint64_t room = 0) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        // Ignored, the signal lets the write fail instead of ending the process.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = static_cast<rlim_t>(room);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previous_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

  private:
    rlimit before_{};
    void (*previous_)(int) = SIG_DFL;
};

} // namespace lt::test
