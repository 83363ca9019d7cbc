#include "shell/service_settings.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/atomic_file.h"
#include "core/lenient_parse.h"
#include "core/text_lines.h"

namespace lt {

namespace {
constexpr std::string_view kFirstKey = "FirstAccessCode=";
constexpr std::string_view kSecondKey = "SecondAccessCode=";
} // namespace

ServiceSettings parseServiceSettings(const std::string& text) {
    ServiceSettings settings;
    for (LineCursor lines(text); !lines.atEnd();) {
        const std::string_view line = lines.next();
        if (line.starts_with(kFirstKey) && line.size() > kFirstKey.size()) {
            // A number too large for a double is no code anyone can type.
            const double code = parseNumber(line.substr(kFirstKey.size()));
            if (std::isfinite(code))
                settings.firstAccessCode = code;
        } else if (line.starts_with(kSecondKey) && line.size() > kSecondKey.size())
            settings.secondAccessCode = line.substr(kSecondKey.size());
    }
    return settings;
}

namespace {
// Every digit the code needs to read back as the same number.
std::string exactNumberText(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}
} // namespace

std::string serviceSettingsText(const ServiceSettings& settings) {
    LineWriter out;
    out.line("# Access codes of the service functions (Advanced Mode).");
    out.line(std::string(kFirstKey) + exactNumberText(settings.firstAccessCode));
    out.line(std::string(kSecondKey) + settings.secondAccessCode);
    return out.text();
}

ServiceSettings loadServiceSettings(const std::filesystem::path& homeFolder) {
    const std::filesystem::path file = homeFolder / kServiceSettingsFile;
    // A few short lines: nothing past the first 64 KiB is read.
    const FileRead read =
        readFileHead(file, std::numeric_limits<std::size_t>::max(), kServiceSettingsMaxBytes);
    if (read.bytes)
        return parseServiceSettings(*read.bytes);
    const ServiceSettings defaults;
    writeFileAtomically(file, serviceSettingsText(defaults));
    return defaults;
}

} // namespace lt
