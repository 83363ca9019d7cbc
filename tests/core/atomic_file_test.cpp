/*
 * Exercises writeFileAtomically, which returns no error on success and otherwise an error with a
 * number and a description. Its optional third argument runs while the new content sits in a
 * temporary file; making it throw or end the process shows the old file stays whole.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/atomic_file.h"
#include "support/temp_folder.h"

namespace lt {
namespace {

std::size_t filesIn(const std::filesystem::path& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}

TEST(AtomicFile, ReplacesTheContentWhole) {
    test::TempFolder dir;
    const auto file = dir / "data.qmi";
    test::writeAll(file, "old content that is longer");
    // A false result means no error; the shorter content replaces the longer one with nothing of
    // the old tail left.
    EXPECT_FALSE(writeFileAtomically(file, "new"));
    EXPECT_EQ(test::readAll(file), "new");
    EXPECT_EQ(filesIn(dir.path()), 1u) << "no temporary file is left behind";
}

TEST(AtomicFile, AFailureBeforeTheRenameLeavesTheOldFile) {
    test::TempFolder dir;
    const auto file = dir / "data.qmi";
    test::writeAll(file, "old");
    EXPECT_THROW(writeFileAtomically(file, "new", [] { throw std::runtime_error("crash"); }),
                 std::runtime_error);
    EXPECT_EQ(test::readAll(file), "old");
    EXPECT_EQ(filesIn(dir.path()), 1u);
}

TEST(AtomicFile, AProcessKilledBeforeTheRenameLeavesTheOldFileWhole) {
    test::TempFolder dir;
    const auto file = dir / "data.qmi";
    test::writeAll(file, "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The hook ends the child with code 9, so exit status 9 proves it died inside the write.
        writeFileAtomically(file, std::string(100000, 'n'), [] { ::_exit(9); });
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 9);
    EXPECT_EQ(test::readAll(file), "old");
}

TEST(AtomicFile, AnUnwritableFolderGivesAnErrorAndKeepsTheOldFile) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    test::TempFolder dir;
    const auto file = dir / "data.qmi";
    test::writeAll(file, "old");
    ::chmod(dir.path().c_str(), 0555);
    const auto error = writeFileAtomically(file, "new");
    ::chmod(dir.path().c_str(), 0755);
    // Permission was restored before this ASSERT, so an early return still leaves a folder that
    // can be removed; 70 and 76 are the numbers the write reports for these two cases.
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number, 70);
    EXPECT_EQ(test::readAll(file), "old");
}

TEST(AtomicFile, AMissingFolderGivesPathNotFound) {
    test::TempFolder dir;
    const auto error = writeFileAtomically(dir / "no" / "file", "x");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number, 76);
}

} // namespace
} // namespace lt
