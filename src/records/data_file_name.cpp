/*
 * Builds the name shown for the data file: the path below the data folder when the file lies
 * there, or else the part after the last slash. It also builds the window caption around that
 * name.
 */
#include "records/data_file_name.h"

#include "core/blank_trim.h"

namespace lt {

std::string DataFileDisplayName(const std::string& DataFilePath, const ProgramFolder& folder) {
    const std::string dataFolder = upper(folder.rootText() + folder.DataFolder);
    // The folder is matched without regard to case and anywhere in the path, and a path that is
    // only the folder falls through to the last-slash rule.
    if (upper(DataFilePath).find(dataFolder) != std::string::npos &&
        DataFilePath.size() > dataFolder.size()) {
        // The last (length - folder length - 1) characters: the path below the folder.
        return DataFilePath.substr(dataFolder.size() + 1);
    }
    const std::size_t slash = DataFilePath.find_last_of('/');
    return slash == std::string::npos ? DataFilePath : DataFilePath.substr(slash + 1);
}

std::string captionFor(const std::string& DataFileName) {
    return "Lobetracker Data Logger - Quillmark Inc.   [ " + DataFileName + " ]";
}

} // namespace lt
