// The configuration and the service settings far bigger than the program
// writes them: only their lines are read, whatever follows.
#include <gtest/gtest.h>

#include "core/text_lines.h"
#include "shell/config_file.h"
#include "shell/service_settings.h"
#include "support/peak_memory.h"
#include "support/temp_folder.h"

namespace lt {
namespace {

namespace fs = std::filesystem;

// Answers every folder lookup with empty text, so the example-folder fix-up never applies.
std::string noFile(const std::string&) {
    return {};
}

std::string storedConfig() {
    Settings stored;
    stored.StripChartTime = 240;
    stored.FlowUnits = "Shop units";
    // CrateCam sits on the layout's last line, so reading it back shows the whole layout was read.
    stored.CrateCam = 2; // the last line
    return configText(stored);
}

TEST(BigSettingsFiles, TheConfigurationIsReadToItsLastLineAndNoFurther) {
    test::TempFolder dir;
    const fs::path file = dir / kConfigFileName;
    const struct {
        const char* after;
        std::function<void()> add;
    } cases[] = {
        // Sparse: no memory could hold it.
        {"a terabyte of nothing", [&] { fs::resize_file(file, std::uintmax_t{1} << 40); }},
        {"16 MB of empty lines", [&] { test::appendEmptyLines(file, std::size_t{16} << 20); }},
    };
    for (const auto& c : cases) {
        test::writeAll(file, storedConfig());
        // Each case starts again from the stored text and then adds its own tail.
        c.add();
        Settings settings;
        // PeakMemory measures growth from this point on; growthBytes may give nothing, and then
        // only the values are checked.
        test::PeakMemory peak;
        const ConfigResult result = ReadWriteConfig(ConfigDirection::Read, settings, file, noFile);
        const std::optional<std::size_t> growth = peak.growthBytes();
        EXPECT_TRUE(result.fileFound) << c.after;
        EXPECT_FALSE(result.readError) << c.after;
        EXPECT_EQ(settings.StripChartTime, 240) << c.after;
        EXPECT_EQ(settings.FlowUnits, "Shop units") << c.after;
        EXPECT_EQ(settings.CrateCam, 2) << c.after;
        if (growth) {
            // Growth under 4 MiB shows that the read did not load the added tail.
            EXPECT_LT(*growth, std::size_t{4} << 20) << c.after;
        }
    }
}

TEST(BigSettingsFiles, ServiceSettingsAreReadFromTheFrontOfTheFileAndItIsKept) {
    test::TempFolder dir;
    const fs::path file = dir / kServiceSettingsFile;
    test::writeAll(file, "FirstAccessCode=1234\r\nSecondAccessCode=Shop\r\n");
    // This extends the file with zero bytes up to 1 TiB, after the two setting lines.
    fs::resize_file(file, std::uintmax_t{1} << 40); // sparse
    const ServiceSettings codes = loadServiceSettings(dir.path());
    EXPECT_EQ(codes.firstAccessCode, 1234);
    EXPECT_EQ(codes.secondAccessCode, "Shop");
    // The size is unchanged, so loading neither rewrote nor cut the file.
    EXPECT_EQ(fs::file_size(file), std::uintmax_t{1} << 40);
}

} // namespace
} // namespace lt
