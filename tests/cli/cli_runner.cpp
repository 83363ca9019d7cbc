/*
 * Runs the tool with --home and the given arguments in a forked child whose standard output feeds
 * a pipe, while standard error is inherited. The status is the exit code, 127 if execv failed, or
 * -1 when the pipe could not be made or the child did not exit normally.
 */
#include "cli_runner.h"

#include <array>
#include <sys/wait.h>
#include <unistd.h>

namespace lt::test {

CliRun runCli(const std::filesystem::path& home, const std::vector<std::string>& arguments) {
    std::vector<std::string> argv = {LOBETRACKER_CLI, "--home", home.string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        ::unsetenv("DISPLAY");
        ::unsetenv("QT_QPA_PLATFORM");
        std::vector<char*> raw;
        for (std::string& a : argv)
            raw.push_back(a.data());
        raw.push_back(nullptr);
        ::execv(raw[0], raw.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    CliRun run;
    std::array<char, 4096> buffer;
    ssize_t n;
    // Reads to end of file before waiting, so a child that fills the pipe cannot block.
    while ((n = ::read(pipeFds[0], buffer.data(), buffer.size())) > 0)
        run.out.append(buffer.data(), static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace lt::test
