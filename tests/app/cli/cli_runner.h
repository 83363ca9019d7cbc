// Runs lobetracker-cli (or the window program) in a child process and
// collects what it printed, without a display.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lt::test {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Environment changes for the child: a name set to a value, or unset (nullopt).
using Environment = std::map<std::string, std::optional<std::string>>;

// Where the child's standard error goes: a pipe, as in a script, or a
// terminal (a pseudo-terminal), as for a person at the keyboard.
enum class ErrorTo { Pipe, Terminal };

// The program with exactly these arguments.
CliRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                  const Environment& environment = {}, ErrorTo errorTo = ErrorTo::Pipe);

// lobetracker-cli --home HOME arguments..., on a disk where no file grows past
// maxFileBytes: a write beyond it fails with EFBIG ("File too large"), as a full
// disk fails it with ENOSPC.
CliRun runCliOnFullDisk(const std::filesystem::path& home,
                        const std::vector<std::string>& arguments, std::uint64_t maxFileBytes);

// lobetracker-cli --home HOME arguments...
CliRun runCli(const std::filesystem::path& home, const std::vector<std::string>& arguments);

} // namespace lt::test
