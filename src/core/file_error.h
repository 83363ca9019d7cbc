// A failed file operation: the classic error number the program's messages
// show ("Exit Err = 70") and the system's description of it.
#pragma once

#include <string>

namespace lt {

struct FileError {
    int number = 0;
    std::string description;
};

namespace error_number {
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int FileNotFound = 53;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DeviceIoError = 57;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEndOfFile = 62;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
} // namespace error_number

FileError fileErrorFromErrno(int errnoValue);

} // namespace lt
