// Commands run by name, as the window's menus and keys run them.
#include <gtest/gtest.h>

#include "program_fixture.h"

namespace lt {
namespace {

using test::ProgramBench;

// Items with children are submenus. Only leaf items are commands.
bool hasChildren(const MenuModel& menu, const std::string& name) {
    return !menu.children(name).empty();
}

// Each visible leaf item of the started program must have an entry in the command table.
TEST(Commands, EveryVisibleMenuCommandIsInTheTable) {
    ProgramBench bench;
    bench.start();
    for (const MenuItem& item : bench.program.menu.items())
        if (item.visible && !hasChildren(bench.program.menu, item.name)) {
            EXPECT_TRUE(bench.program.commands.has(item.name)) << item.name;
        }
}

TEST(Commands, PendingCommandsAreGreyedAndDoNothing) {
    ProgramBench bench;
    bench.start();
    // The table must list at least one pending command, so the loop below checks something.
    const std::vector<std::string> pending = bench.program.commands.pendingNames();
    ASSERT_FALSE(pending.empty());
    for (const std::string& name : pending) {
        // runCommand returns false for a pending command. Where the name is on the menu, its item
        // is greyed.
        EXPECT_FALSE(bench.program.runCommand(name)) << name;
        if (bench.program.menu.has(name)) {
            EXPECT_FALSE(bench.program.menu.item(name).enabled) << name;
        }
    }
    // An unknown name is refused the same way. Neither it nor any pending command shows a message.
    EXPECT_FALSE(bench.program.runCommand("mnuNoSuchCommand"));
    EXPECT_TRUE(bench.dialogs.messages.empty());
}

TEST(Commands, ChoicesChangeTheirSettingAndMoveTheCheckMark) {
    // Each case names a command, a pointer to the Settings member it sets, and the value expected
    // afterwards.
    struct Case {
        const char* command;
        std::int16_t Settings::*setting;
        std::int16_t value;
    } cases[] = {
        {"mnuLineThickest", &Settings::LineThickness, 2},
        {"mnuLineThin", &Settings::LineThickness, 0},
        {"mnuGraphScale2", &Settings::GraphScaleIndex, 2},
        {"mnuReportWithDifferences", &Settings::GraphReportChoice, 2},
        {"mnuReportNone", &Settings::GraphReportChoice, 0},
        {"mnuCRFind", &Settings::FindCompRatio, 1},
        {"mnuCRDontFind", &Settings::FindCompRatio, 0},
    };
    for (const Case& c : cases) {
        // A fresh bench for each case starts every command from the initial settings.
        ProgramBench bench;
        bench.start();
        ASSERT_TRUE(bench.program.runCommand(c.command)) << c.command;
        EXPECT_EQ(bench.program.settings.*c.setting, c.value) << c.command;
        bench.program.refreshMenus();
        // The check mark shows only after refreshMenus.
        EXPECT_TRUE(bench.program.menu.item(c.command).checked) << c.command;
    }
}

TEST(Commands, ADisabledCommandDoesNotRun) {
    ProgramBench bench;
    bench.start();
    bool ran = false;
    bool available = false;
    // A command is added with an action and a predicate. runCommand asks the predicate on every
    // call and runs the action only while the predicate returns true.
    bench.program.commands.add(
        {"mnuTestOnlyWhenAvailable", [&ran] { ran = true; }, [&available] { return available; }});
    EXPECT_FALSE(bench.program.runCommand("mnuTestOnlyWhenAvailable"));
    EXPECT_FALSE(ran);
    available = true;
    EXPECT_TRUE(bench.program.runCommand("mnuTestOnlyWhenAvailable"));
    EXPECT_TRUE(ran);
}

// Analysis comes last on the menu bar; its item checks while the view is on
// and the next graph shows the view.
TEST(Commands, VelocityAndAccelerationIsACheckItemOfTheLastMenu) {
    ProgramBench bench;
    bench.start();
    MenuModel& menu = bench.program.menu;
    const std::vector<const MenuItem*> top = menu.children("");
    ASSERT_FALSE(top.empty());
    EXPECT_EQ(top.back()->caption, "Analysis");
    EXPECT_EQ(menu.item("mnuAnalysisMotion").parent, top.back()->name);
    EXPECT_EQ(menu.item("mnuAnalysisMotion").caption, "Velocity and Acceleration");
    EXPECT_FALSE(menu.item("mnuAnalysisMotion").checked);
    EXPECT_TRUE(menu.item("mnuAnalysisMotion").enabled);
    // Running the command twice turns the view on and then off. The check mark and motionViewOn
    // follow each run.
    for (const bool on : {true, false}) {
        EXPECT_TRUE(bench.program.runCommand("mnuAnalysisMotion"));
        EXPECT_EQ(menu.item("mnuAnalysisMotion").checked, on);
        EXPECT_EQ(bench.program.graph.state.motionViewOn, on);
    }
    EXPECT_TRUE(bench.dialogs.messages.empty());
}

} // namespace
} // namespace lt
