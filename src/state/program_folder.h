// The program's folder (the home folder) and the names of the folders below it.
#pragma once

#include <filesystem>
#include <string>

namespace lt {

struct ProgramFolder {
    std::filesystem::path root;
    std::string DataFolder = "/Lobetrack Files";
    std::string TextFolder = "/Text/";

    std::string rootText() const { return root.string(); }
    std::filesystem::path dataFolder() const { return rootText() + DataFolder; }
    std::filesystem::path file(const std::string& relative) const { return root / relative; }
};

} // namespace lt
