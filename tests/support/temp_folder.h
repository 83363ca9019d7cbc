// A fresh folder for one test, removed afterwards.
#pragma once

#include <filesystem>
#include <string>

namespace lt::test {

// Owns one unique folder from construction to destruction.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    // Copying is deleted, so only one object removes the folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Joins a name onto the folder, as in dir / "raw.txt".
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

std::string readAll(const std::filesystem::path& file);
void writeAll(const std::filesystem::path& file, const std::string& bytes);

} // namespace lt::test
