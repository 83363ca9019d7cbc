// Who runs the tool when a test needs a user without privileges: root opens
// any device and writes into any folder, so as root the tool runs as
// "nobody" through setpriv.
#pragma once

#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "cli_runner.h"

namespace lt::test {

struct UnprivilegedUser {
    std::vector<std::string> prefix;
    bool asRoot = ::geteuid() == 0;
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();

    UnprivilegedUser() {
        if (!asRoot)
            return;
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody || ::access("/usr/bin/setpriv", X_OK) != 0)
            return;
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
        prefix = {"--reuid=" + std::to_string(uid), "--regid=" + std::to_string(gid),
                  "--clear-groups", LOBETRACKER_CLI};
    }
    bool usable() const { return !asRoot || !prefix.empty(); }
    CliRun run(const std::vector<std::string>& arguments, const std::string& home) const {
        const Environment environment = {{"HOME", home}, {"XDG_RUNTIME_DIR", std::nullopt}};
        if (!asRoot)
            return runProgram(LOBETRACKER_CLI, arguments, environment);
        std::vector<std::string> all = prefix;
        all.insert(all.end(), arguments.begin(), arguments.end());
        return runProgram("/usr/bin/setpriv", all, environment);
    }
};

} // namespace lt::test
