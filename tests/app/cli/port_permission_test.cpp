// A serial device that exists but that the user may not open: the tool says
// which group may open it and how to join that group, when it opens the
// logger's port (and fails) and when it probes every port number.
#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <grp.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli_runner.h"
#include "core/text_lines.h"
#include "support/temp_folder.h"
#include "unprivileged_user.h"

namespace lt::test {
namespace {

// A pseudo-terminal: a real serial-like device that a test may own.
class Pty {
  public:
    Pty() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0)
            device_ = ::ptsname(master_);
    }
    ~Pty() {
        if (master_ >= 0)
            ::close(master_);
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;
    const std::string& device() const { return device_; }

  private:
    int master_ = -1;
    std::string device_;
};

TEST(PortPermission, ARefusedDeviceNamesTheGroupThatMayOpenIt) {
    const UnprivilegedUser user;
    if (!user.usable())
        GTEST_SKIP() << "running as root, and there is no user \"nobody\" to run the tool as";
    const CliRun probe = user.run({"--version"}, "/");
    if (probe.status != 0)
        GTEST_SKIP() << "the tool cannot run as an unprivileged user here: " << probe.err;
    const group* uucp = ::getgrnam("uucp");
    struct Case {
        const char* name;
        mode_t mode;
        bool rootOnly;    // only root can give the device to another group
        gid_t group;      // the device's group, with rootOnly
        std::string says; // the group the message names
    } cases[] = {
        // The device's group may read and write it: that group is the way in.
        {"a group that may open it", 0660, true, uucp ? uucp->gr_gid : 0, uucp ? "uucp" : "root"},
        // Nobody but its owner may: the usual group of serial devices.
        {"no group may open it", 0600, true, 0, "dialout"},
        {"not even its owner may open it", 0000, false, 0, "dialout"},
    };
    for (const Case& c : cases) {
        if (c.rootOnly && !user.asRoot)
            continue;
        SCOPED_TRACE(c.name);
        TempFolder home;
        ASSERT_EQ(::chown(home.path().c_str(), user.uid, user.gid), 0);
        Pty pty;
        ASSERT_FALSE(pty.device().empty());
        if (user.asRoot) {
            ASSERT_EQ(::chown(pty.device().c_str(), 0, c.group), 0);
        }
        ASSERT_EQ(::chmod(pty.device().c_str(), c.mode), 0);
        const CliRun run = user.run(
            {"--home", home.path().string(), "--port", "1=" + pty.device(), "upload", "--no"},
            home.path().string());
        EXPECT_EQ(run.status, 1) << run.out << run.err;
        const std::string expected =
            "Com Port 1 is " + pty.device() + ": permission denied.  Only members of the group '" +
            c.says + "' may open it: add your user to that group (sudo adduser $USER " + c.says +
            "), then log out and log in again.";
        EXPECT_NE(run.out.find(expected), std::string::npos) << run.out << run.err;

        // The probe of every port number: the refused device is named with its group.
        const CliRun probe =
            user.run({"--home", home.path().string(), "--port", "1=" + pty.device(), "ports"},
                     home.path().string());
        EXPECT_EQ(probe.status, 0) << probe.err;
        const std::vector<std::string> lines = splitLines(probe.out);
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find("Com Port 1 (" + pty.device() + ")") != std::string::npos;
        });
        ASSERT_NE(line, lines.end()) << probe.out;
        EXPECT_TRUE(line->starts_with("Permission denied for ")) << *line;
        EXPECT_NE(line->find(".  Only members of the group '" + c.says + "' may open"),
                  std::string::npos)
            << *line;
    }
}

} // namespace
} // namespace lt::test
