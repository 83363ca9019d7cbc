/*
 * Maps a system errno to the classic error number the messages show, keeping the system's own
 * words; any code not listed becomes the general path/file access error, 75.
 */
#include "core/file_error.h"

#include <cerrno>
#include <cstring>

namespace lt {

FileError fileErrorFromErrno(int errnoValue) {
    int number = error_number::PathFileAccessError;
    switch (errnoValue) {
    case ENOENT:
        number = error_number::PathNotFound;
        break;
    // A read-only file system counts as a permission failure, like a refused access.
    case EACCES:
    case EPERM:
    case EROFS:
        number = error_number::PermissionDenied;
        break;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // the file system holds no more of this file
        number = error_number::DiskFull;
        break;
    case EIO:
        number = error_number::DeviceIoError;
        break;
    default:
        break;
    }
    return {number, std::strerror(errnoValue)};
}

} // namespace lt
