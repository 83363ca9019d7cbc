/*
 * Checks that the removal of leftover saves deletes only files named like an interrupted save of a
 * program file, in the folder where that file is saved, and that constructing a Program runs the
 * removal. The first test builds a tree of leftovers and look-alikes. It calls removeLeftoverSaves
 * directly, then compares each path's existence with its expected flag. The second test only
 * constructs a Program over a folder holding one leftover, and then looks for that file.
 */
#include <gtest/gtest.h>

#include "shell/leftover_saves.h"
#include "shell/program.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"

namespace lt {
namespace {

namespace fs = std::filesystem;

// What killed saves leave in each folder the program saves to, and files of
// the user's that only look like it.
TEST(LeftoverSaves, TheProgramsOwnLeftoversGoAtTheStartAndNothingElse) {
    test::TempFolder home;
    // Each case gives a path under home and whether the cleanup must remove it. Nine cases are
    // marked true, and that is the count removeLeftoverSaves must return.
    const struct {
        const char* path;
        bool leftover;
    } cases[] = {
        {"AFConfig.qmi.q7Rt2z", true},
        {"CamEvents.txt.Q0a9bZ", true},
        {"KestrovaOut.txt.z9y8x7", true},
        {"ServiceSettings.txt.A1b2C3", true},
        {"Export.txt.b3Kd9s", true},
        {"CALC/templates.txt.Rr0k2m", true},
        {"Lobetrack Files/SavedCamData.qmi.Xa3kQ9", true},
        {"Lobetrack Files/Engine A.mN4pQ2", true}, // beside the data file "Engine A"
        {"Cam Profiles/CP0000007.txt.k2J8dd", true},
        {"AFConfig.qmi.backup", false},
        {"AFConfig.qmi.old", false},
        {"Lobetrack Files/SavedCamData.qmi.backup", false},
        {"Lobetrack Files/Engine B.mN4pQ2", false}, // no data file "Engine B"
        {"Cam Profiles/CPold.txt.k2J8dd", false},
        {"Cam Profiles/AFConfig.qmi.q7Rt2z", false}, // not where that file is saved
        {"Text/CamEvents.txt.Q0a9bZ", false},
        {"CALC/Export.txt.b3Kd9s", false},
        {"notes.txt.a1B2c3", false},
    };
    // The case files are written into these folders, so the folders must exist before the loop
    // below writes them.
    fs::create_directories(home / "Lobetrack Files");
    fs::create_directories(home / "Cam Profiles");
    fs::create_directories(home / "Text");
    fs::create_directories(home / "CALC");
    // "Engine A" is a real data file. It must survive the cleanup, which is checked last, while
    // its suffixed copy is removed.
    test::writeAll(home / "Lobetrack Files" / "Engine A", "Lobetracker v1.10\r\n");
    for (const auto& c : cases)
        test::writeAll(home / c.path, "bytes");

    // The returned list holds what was removed, so its size must match the nine cases marked true.
    const auto removed = removeLeftoverSaves(ProgramFolder{home.path()});
    EXPECT_EQ(removed.size(), 9u);
    // Streaming the path names the failing case in the test output.
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(home / c.path), !c.leftover) << c.path;
    EXPECT_TRUE(fs::exists(home / "Lobetrack Files" / "Engine A"));
}

TEST(LeftoverSaves, EveryStartOfTheProgramCleansUp) {
    test::TempFolder home;
    fs::create_directories(home / "Lobetrack Files");
    test::writeAll(home / "Lobetrack Files" / "SavedCamData.qmi.Xa3kQ9", "copy");
    test::ScriptedDialogs dialogs;
    test::CountingEventPump events;
    test::VirtualClock clock;
    // No start call follows, so constructing the Program alone must remove the leftover.
    Program program{ProgramFolder{home.path()}, {dialogs, events, clock}};
    EXPECT_FALSE(fs::exists(home / "Lobetrack Files" / "SavedCamData.qmi.Xa3kQ9"));
}

} // namespace
} // namespace lt
