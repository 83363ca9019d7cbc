/*
 * These tests cover DataFileDisplayName, which shows a path inside the program folder's "Lobetrack
 * Files" relative to that folder, matching case-insensitively, and shows any other path by its
 * last component. captionFor puts the name in brackets after the window title.
 */
#include <gtest/gtest.h>

#include "records/data_file_name.h"

namespace lt {
namespace {

TEST(DataFileName, BelowTheDataFolderShowsTheRelativePath) {
    const ProgramFolder folder{"/home/u/Lobetracker"};
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"/home/u/Lobetracker/Lobetrack Files/Sub/File1", "Sub/File1"},
        {"/home/u/Lobetracker/Lobetrack Files/Example", "Example"},
        {"/home/u/lobetracker/lobetrack files/Engine", "Engine"},
        {"/elsewhere/dyno/Engine 7", "Engine 7"},
        {"NoSlash", "NoSlash"},
        {"/home/u/Lobetracker/Lobetrack Files/Untitled", "Untitled"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataFileDisplayName(c.path, folder), c.name) << c.path;
}

TEST(DataFileName, Caption) {
    EXPECT_EQ(captionFor("Untitled"), "Lobetracker Data Logger - Quillmark Inc.   [ Untitled ]");
}

} // namespace
} // namespace lt
