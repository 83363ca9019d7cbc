/*
 * Starts a program in a forked child with standard output on a pipe and standard error on a pipe
 * or a pseudo-terminal. It reads both while the child runs, then waits for it and returns the exit
 * status together with the collected text. runChild does the work; runCli and runCliOnFullDisk put
 * --home HOME before the arguments, and the full-disk variant lowers the child's file size limit
 * first. Display variables are removed in every child, so the program starts without a display.
 */
#include "cli_runner.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lt::test {

namespace {

// The caller's environment is applied after the display variables are removed, so a test can set
// one of them back.
void setUpChild(const Environment& environment, int outFd, int errFd) {
    ::dup2(outFd, STDOUT_FILENO);
    ::dup2(errFd, STDERR_FILENO);
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ::unsetenv(name);
    for (const auto& [name, value] : environment) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
}

// Reads both pipes to their ends, whichever the child fills first.
void collect(int outFd, int errFd, CliRun& run) {
    // Reading both streams together matters: if only one were read to its end, a child filling the
    // other pipe would block and the run would never finish.
    std::array<pollfd, 2> fds{{{outFd, POLLIN, 0}, {errFd, POLLIN, 0}}};
    std::array<std::string*, 2> into{&run.out, &run.err};
    std::array<char, 4096> buffer;
    int open = 2;
    // poll waits with no timeout, and a closed entry has fd -1, which poll skips. The loop ends
    // once both streams have reached their end.
    while (open > 0 && ::poll(fds.data(), fds.size(), -1) > 0) {
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            const ssize_t n = ::read(fds[i].fd, buffer.data(), buffer.size());
            if (n > 0) {
                into[i]->append(buffer.data(), static_cast<std::size_t>(n));
            } else {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

// Both ends of the child's standard error; false when they cannot be made.
bool openErrorChannel(ErrorTo errorTo, int (&ends)[2]) {
    if (errorTo == ErrorTo::Pipe)
        return ::pipe(ends) == 0;
    // For a terminal, ends[0] is the master side, which the parent reads, and ends[1] is the slave
    // side opened through ptsname, which the child writes. Through it the child sees standard
    // error as a terminal.
    ends[0] = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (ends[0] < 0)
        return false;
    if (::grantpt(ends[0]) != 0 || ::unlockpt(ends[0]) != 0 ||
        (ends[1] = ::open(::ptsname(ends[0]), O_RDWR | O_NOCTTY)) < 0) {
        ::close(ends[0]);
        return false;
    }
    return true;
}

} // namespace

namespace {

CliRun runChild(const std::string& program, const std::vector<std::string>& arguments,
                const Environment& environment, ErrorTo errorTo,
                std::optional<std::uint64_t> maxFileBytes) {
    // execv does not search PATH, so the program must be given as a path. It is also the child's
    // argv[0].
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    int outPipe[2];
    int errPipe[2];
    if (::pipe(outPipe) != 0)
        return {};
    if (!openErrorChannel(errorTo, errPipe)) {
        ::close(outPipe[0]);
        ::close(outPipe[1]);
        return {};
    }
    const pid_t child = ::fork();
    if (child < 0)
        return {};
    // From here on the code runs only in the child, which either execs the program or exits.
    if (child == 0) {
        setUpChild(environment, outPipe[1], errPipe[1]);
        if (maxFileBytes) {
            // Ignored, the signal lets write() fail with EFBIG instead of killing.
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            // Only the soft limit is lowered; the hard limit read by getrlimit is kept. A failure
            // to set it exits with 126, so the test never runs the program without the limit.
            limit.rlim_cur = static_cast<rlim_t>(*maxFileBytes);
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(126);
        }
        // Once dup2 has made the copies, the original descriptors are not needed and are closed
        // before exec.
        for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]})
            ::close(fd);
        // The pointers point into argv's strings, which stay alive until execv replaces the
        // process. A null pointer ends the list as execv requires.
        std::vector<char*> raw;
        for (std::string& a : argv)
            raw.push_back(a.data());
        raw.push_back(nullptr);
        ::execv(raw[0], raw.data());
        ::_exit(127);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    CliRun run;
    collect(outPipe[0], errPipe[0], run);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit code, so its status is reported as -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace

CliRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                  const Environment& environment, ErrorTo errorTo) {
    return runChild(program, arguments, environment, errorTo, std::nullopt);
}

CliRun runCliOnFullDisk(const std::filesystem::path& home,
                        const std::vector<std::string>& arguments, std::uint64_t maxFileBytes) {
    // --home comes first, so it applies to whatever command the arguments name.
    std::vector<std::string> withHome = {"--home", home.string()};
    withHome.insert(withHome.end(), arguments.begin(), arguments.end());
    return runChild(LOBETRACKER_CLI, withHome, {}, ErrorTo::Pipe, maxFileBytes);
}

CliRun runCli(const std::filesystem::path& home, const std::vector<std::string>& arguments) {
    std::vector<std::string> withHome = {"--home", home.string()};
    withHome.insert(withHome.end(), arguments.begin(), arguments.end());
    return runProgram(LOBETRACKER_CLI, withHome);
}

} // namespace lt::test
