// The service settings file "ServiceSettings.txt" in the home folder: the
// access codes of Advanced Mode, kept out of the configuration file so that
// its 111-line layout stays as it is. Created with the defaults when missing.
#pragma once

#include <filesystem>
#include <string>

namespace lt {

inline constexpr const char* kServiceSettingsFile = "ServiceSettings.txt";
inline constexpr std::size_t kServiceSettingsMaxBytes = 64 * 1024;

struct ServiceSettings {
    double firstAccessCode = 73814;       // compared with the answer's leading number
    std::string secondAccessCode = "KZV"; // compared exactly, case-sensitive
};

// Lines "FirstAccessCode=..." and "SecondAccessCode=..."; a missing or empty
// value keeps its default. A missing file is written with the defaults.
ServiceSettings loadServiceSettings(const std::filesystem::path& homeFolder);
ServiceSettings parseServiceSettings(const std::string& text);
std::string serviceSettingsText(const ServiceSettings& settings);

} // namespace lt
