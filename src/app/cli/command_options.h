// The options each lobetracker-cli command takes, and the check of a
// command's arguments against them before anything is read or written.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lt::cli {

enum class OptionValue {
    None,          // a flag
    Path,          // any text but an empty one
    RecordNumber,  // a whole number; whether the record exists is for later
    DisplayChoice, // 0 to 5
    Crate,         // 602 or 604
    Degrees,       // a number from -720 to 720
    Text,          // any text but an empty one
    Seconds,       // a number above 0, up to a day
    Inches,        // a number above 0, below 1
};

struct CliOption {
    const char* name; // without the "--"
    OptionValue value;
};

struct CommandOptions {
    std::span<const CliOption> options;
    const char* positional = nullptr; // the one argument before the options, e.g. "FILE"
};

struct CheckedArguments {
    // The positional argument first, then each option given, in table order:
    // "--flag" or "--name=value" (the last one given), so that a value never
    // reads as a flag.
    std::vector<std::string> arguments;
    bool helpAsked = false;
    std::string error; // one line; empty when the arguments are good
};

CheckedArguments checkCommandArguments(const char* command, const CommandOptions& options,
                                       const std::vector<std::string>& arguments);

// The whole text as a number, or nothing: "4x", "", "nan" and "1e400" are not numbers.
std::optional<double> strictNumber(const std::string& text);

} // namespace lt::cli
