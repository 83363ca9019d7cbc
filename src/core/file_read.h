// Reading files whole or in part. A folder (or any other thing that is not a
// plain file) is an error, never an exception; a file far bigger than what
// the reader expects is not read into memory at all.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/file_error.h"

namespace lt {

// A file's bytes, or why they could not be read.
struct FileRead {
    std::optional<std::string> bytes;
    std::optional<FileError> error; // set exactly when bytes is not
    int errnoValue = 0;             // the system's reason, to tell "not there" apart
    std::uintmax_t size = 0;        // the file's size on disk, once it was opened
    bool notFound() const;          // the file or a folder on its path does not exist
    bool tooLarge() const;          // bigger than the reader's limit, so not read
};

FileRead readFile(const std::filesystem::path& path);

// The whole file when it holds at most maxBytes bytes; a bigger one is not read.
FileRead readFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

// The file's first maxLines lines (line ends included), reading no further
// than they reach. Reading also stops after maxBytes bytes, and a line cut
// there is dropped. `size` still tells the whole file's size.
FileRead readFileHead(const std::filesystem::path& path, std::size_t maxLines,
                      std::size_t maxBytes);

// The whole file's bytes, or nothing when it cannot be read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

// "The file NAME is too large to be WHAT (SIZE bytes)."
std::string fileTooLargeText(std::string_view name, std::string_view what, std::uintmax_t size);

} // namespace lt
