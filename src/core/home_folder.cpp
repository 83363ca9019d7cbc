#include "core/home_folder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace lt {

namespace fs = std::filesystem;

fs::path resolveHomeFolder(const std::optional<std::string>& commandLineHome) {
    if (commandLineHome && !commandLineHome->empty())
        return fs::absolute(*commandLineHome);
    if (const char* home = std::getenv("LOBETRACKER_HOME"); home && *home)
        return fs::absolute(home);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / "Lobetracker";
    const char* userHome = std::getenv("HOME");
    return fs::path(userHome && *userHome ? userHome : ".") / ".local" / "share" / "Lobetracker";
}

std::string seedHomeFolder(const fs::path& home, const ShippedData& shipped) {
    std::string problems;
    std::error_code ec;
    fs::create_directories(home, ec);
    for (std::string_view folder : shipped.folders) {
        fs::create_directories(home / folder, ec);
        if (ec)
            problems += "cannot create " + (home / folder).string() + ": " + ec.message() + "\n";
    }
    for (const ShippedFile& file : shipped.files) {
        const fs::path target = home / file.path;
        if (fs::exists(target, ec))
            continue;
        fs::create_directories(target.parent_path(), ec);
        std::ofstream out(target, std::ios::binary);
        out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
        if (!out)
            problems += "cannot write " + target.string() + "\n";
    }
    return problems;
}

} // namespace lt
