// Writes the synthesized shipped files below a home-data folder (data/home).
#include <filesystem>
#include <fstream>
#include <iostream>

#include "sim/shipped_files.h"

int main(int argc, char** argv) {
    // Exactly one argument, the destination folder, is accepted; anything else exits with 2.
    if (argc != 2) {
        std::cerr << "usage: lt-generate-shipped-data DATA_HOME_FOLDER\n";
        return 2;
    }
    std::filesystem::path root = argv[1];
    for (const lt::sim::ShippedFileText& f : lt::sim::generatedShippedFiles()) {
        std::filesystem::path path = root / f.path;
        // A file's relative path may name subfolders, so they are created first; binary mode
        // writes its bytes unchanged.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << f.bytes;
        if (!out) {
            std::cerr << "cannot write " << path << "\n";
            return 1;
        }
        // Each written file is listed by its path relative to the folder.
        std::cout << f.path << "\n";
    }
    return 0;
}
