// lobetracker-cli in a child process, its standard output and error kept
// apart.
#pragma once

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace lt::test {

// lobetracker-cli run as a script runs it; standard error goes to a pipe, or
// to a terminal (a pseudo-terminal) when `errOnTerminal`.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline CliRun runCli(const std::vector<std::string>& arguments, bool errOnTerminal) {
    std::vector<std::string> argv = {LOBETRACKER_CLI_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    int out[2], err[2] = {-1, -1};
    if (::pipe(out) != 0)
        return {};
    int errRead = -1, errWrite = -1;
    if (errOnTerminal) {
        errRead = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (errRead < 0 || ::grantpt(errRead) != 0 || ::unlockpt(errRead) != 0)
            return {};
        errWrite = ::open(::ptsname(errRead), O_RDWR | O_NOCTTY);
    } else {
        if (::pipe(err) != 0)
            return {};
        errRead = err[0];
        errWrite = err[1];
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(errWrite, STDERR_FILENO);
        ::close(out[0]);
        ::close(errRead);
        ::unsetenv("DISPLAY");
        std::vector<char*> raw;
        for (std::string& a : argv)
            raw.push_back(a.data());
        raw.push_back(nullptr);
        ::execv(raw[0], raw.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(errWrite);
    CliRun run;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(out[0], buffer, sizeof buffer)) > 0)
        run.out.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The child is gone: what it wrote is all there (a terminal then reports EIO).
    ::fcntl(errRead, F_SETFL, O_NONBLOCK);
    while ((n = ::read(errRead, buffer, sizeof buffer)) > 0)
        run.err.append(buffer, static_cast<std::size_t>(n));
    ::close(errRead);
    return run;
}

} // namespace lt::test
