// Runs lobetracker-cli in a child process and collects what it printed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lt::test {

struct CliRun {
    int status = -1;
    std::string out;
};

CliRun runCli(const std::filesystem::path& home, const std::vector<std::string>& arguments);

} // namespace lt::test
