/*
 * Tests AdvancedModeDialogue, which turns advanced mode on after a right-button press on the logo,
 * a click and two correct codes typed into input boxes. ScriptedDialogs supplies the typed answers
 * in order, with nullopt meaning cancel. The fixture counts the calls to its update and set-up
 * callbacks, and also notes how many message boxes had been shown when set-up ran.
 */
#include <gtest/gtest.h>

#include "shell/advanced_mode.h"
#include "support/scripted_dialogs.h"

namespace lt::test {
namespace {

struct AdvancedFixture {
    WindowState window;
    ScriptedDialogs dialogs;
    int updates = 0;
    int setUps = 0;
    std::size_t boxesBeforeSetUp = 0;
    // The set-up callback records the message count, so the test can prove the message came before
    // the set-up.
    AdvancedModeDialogue dialogue{window, dialogs, ServiceSettings{}, [this] { ++updates; },
                                  [this] {
                                      ++setUps;
                                      boxesBeforeSetUp = dialogs.messages.size();
                                  }};
};

TEST(AdvancedMode, LeftClickWithoutRightPressDoesNothing) {
    AdvancedFixture f;
    f.dialogue.logoMouseDown(1);
    f.dialogue.logoClick();
    EXPECT_TRUE(f.dialogs.inputs.empty());
    EXPECT_EQ(f.window.AdvancedMode, 0);
}

TEST(AdvancedMode, AnswersToTheTwoQuestions) {
    const struct {
        std::optional<std::string> first;
        std::optional<std::string> second;
        bool on;
        bool stillArmed;
        std::size_t questions;
    } cases[] = {
        {"73814", "KZV", true, false, 2},         {"73814.00", "KZV", true, false, 2},
        {"73814abc", "KZV", true, false, 2},      {" 7 3814", "KZV", true, false, 2},
        {"73814", "kzv", false, false, 2},        {"73814", "KZV ", false, false, 2},
        {"73814", std::nullopt, false, false, 2}, {"73815", "KZV", false, false, 1},
        {"", std::nullopt, false, true, 1},       {std::nullopt, std::nullopt, false, true, 1},
    };
    // Worked cases with default service settings: the first answer is read as a number that
    // ignores inner blanks and trailing text, so "73814abc" and " 7 3814" pass. The second answer
    // must match exactly, so "kzv" and "KZV " fail. A wrong first answer ends the dialogue after
    // one question, and only an empty or cancelled first answer leaves it armed.
    for (const auto& c : cases) {
        AdvancedFixture f;
        f.dialogs.type(c.first);
        f.dialogs.type(c.second);
        // The right-button press arms the dialogue, and the click then asks the questions.
        f.dialogue.logoMouseDown(kRightButton);
        f.dialogue.logoClick();
        const std::string label =
            c.first.value_or("<cancel>") + "/" + c.second.value_or("<cancel>");
        EXPECT_EQ(f.window.AdvancedMode, c.on ? 1 : 0) << label;
        EXPECT_EQ(f.dialogue.armed(), c.stillArmed) << label;
        ASSERT_EQ(f.dialogs.inputs.size(), c.questions) << label;
        EXPECT_EQ(f.dialogs.inputs[0].prompt, "zip");
        EXPECT_EQ(f.dialogs.inputs[0].title, "");
        EXPECT_EQ(f.dialogs.inputs[0].defaultText, " ");
        if (c.questions == 2) {
            EXPECT_EQ(f.dialogs.inputs[1].prompt, "CO");
        }
        EXPECT_EQ(f.updates, c.on ? 1 : 0);
        // The mode's buttons come with a mode set-up, after the message.
        EXPECT_EQ(f.setUps, c.on ? 1 : 0) << label;
        EXPECT_EQ(f.boxesBeforeSetUp, c.on ? 1u : 0u) << label;
        // Only success is answered; a wrong code is not reported.
        EXPECT_EQ(f.dialogs.texts(),
                  c.on ? std::vector<std::string>{"Advanced Mode"} : std::vector<std::string>{});
    }
}

TEST(AdvancedMode, CodesComeFromTheServiceSettings) {
    WindowState window;
    ScriptedDialogs dialogs;
    AdvancedModeDialogue dialogue{
        window,
        dialogs,
        parseServiceSettings("FirstAccessCode=1234\r\nSecondAccessCode=Shop\r\n"),
        {}};
    // These settings replace the default codes, so "1234" followed by "Shop" turns the mode on.
    dialogs.type("1234");
    dialogs.type("Shop");
    dialogue.logoMouseDown(kRightButton);
    dialogue.logoClick();
    EXPECT_EQ(window.AdvancedMode, 1);
}

} // namespace
} // namespace lt::test
