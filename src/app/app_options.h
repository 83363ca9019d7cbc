// What both programs take from their command line.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lt {

struct AppOptions {
    std::optional<std::string> home;
    std::map<int, std::string> portDevices; // --port N=DEVICE
    std::vector<std::string> rest;          // everything else, in order
    std::string error;                      // set when an option is malformed
};

AppOptions parseAppOptions(const std::vector<std::string>& arguments);

} // namespace lt
