/*
 * Tests two settings helpers. The first is the service settings file, loaded from a folder or
 * parsed from text and written back with serviceSettingsText. The second is the display option
 * choosers, which change a Settings field and call hooks to refresh the menu and redraw the scale.
 */
#include <gtest/gtest.h>

#include "core/text_lines.h"
#include "shell/display_options.h"
#include "shell/service_settings.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"

namespace lt::test {
namespace {

// Loading from an empty folder writes the defaults to the file, so parsing that file gives them
// back. A file that names only the second code keeps the default for the first.
TEST(ServiceSettings, MissingFileIsCreatedWithTheDefaults) {
    TempFolder home;
    const ServiceSettings loaded = loadServiceSettings(home.path());
    EXPECT_EQ(loaded.firstAccessCode, 73814);
    EXPECT_EQ(loaded.secondAccessCode, "KZV");
    const ServiceSettings again = parseServiceSettings(readAll(home / kServiceSettingsFile));
    EXPECT_EQ(again.firstAccessCode, 73814);
    EXPECT_EQ(again.secondAccessCode, "KZV");
    writeAll(home / kServiceSettingsFile, "SecondAccessCode=abc\n");
    const ServiceSettings edited = loadServiceSettings(home.path());
    EXPECT_EQ(edited.firstAccessCode, 73814);
    EXPECT_EQ(edited.secondAccessCode, "abc");
}

// The code is written so that it reads back as the same number; one too
// large for a number keeps the default.
TEST(ServiceSettings, CodesReadBackAsWritten) {
    // Each case is parsed, then written out and parsed again. A fraction with 17 significant
    // digits and a large integer survive both trips unchanged. A value beyond the range of double,
    // of either sign, leaves the default.
    const struct {
        const char* line;
        double code;
    } cases[] = {
        {"FirstAccessCode=1234", 1234},
        {"FirstAccessCode=0.12345678901234567", 0.12345678901234567},
        {"FirstAccessCode=123456789012345678", 123456789012345678.0},
        {"FirstAccessCode=1e400", 73814},
        {"FirstAccessCode=-1e999", 73814},
    };
    for (const auto& c : cases) {
        const ServiceSettings read = parseServiceSettings(c.line);
        EXPECT_EQ(read.firstAccessCode, c.code) << c.line;
        EXPECT_EQ(parseServiceSettings(serviceSettingsText(read)).firstAccessCode, c.code)
            << c.line;
    }
}

TEST(DisplayOptions, EachChoiceRefreshesTheMenuAndTheScaleRedraws) {
    Settings settings;
    int updates = 0;
    int redraws = 0;
    // The first hook refreshes the menu and the second redraws the scale. Both choosers call the
    // first, but only chooseGraphScale calls the second.
    const DisplayOptionHooks hooks{[&] { ++updates; }, [&] { ++redraws; }};
    chooseLineThickness(settings, hooks, 2);
    EXPECT_EQ(settings.LineThickness, 2);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(redraws, 0);
    chooseGraphScale(settings, hooks, 1);
    EXPECT_EQ(settings.GraphScaleIndex, 1);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(redraws, 1);
    const struct {
        std::int16_t before;
        std::int16_t after;
    } toggles[] = {{0, 1}, {1, 0}, {5, 1}, {-1, 1}};
    for (const auto& t : toggles) {
        settings.DontAskLoggerTime = t.before;
        toggleDontAskLoggerTime(settings, hooks);
        EXPECT_EQ(settings.DontAskLoggerTime, t.after) << t.before;
    }
}

} // namespace
} // namespace lt::test
