// Raw "Cam Data" files for the event finder.
#include <gtest/gtest.h>

#include <sstream>

#include "core/text_lines.h"
#include "sim/cam_synth.h"
#include "sim/scenario_setup.h"

namespace lt::sim {
namespace {

struct RawLine {
    int exhaust, intake, pressure, encoder;
};

// Splits lines as the "Cam Data" reader does (comma, or blanks after a colon).
std::vector<RawLine> readRaw(const std::string& text, bool& headerOC) {
    std::vector<std::string> lines = splitLines(text);
    // A file whose first line is exactly "OC" has its first three lines skipped as header.
    headerOC = !lines.empty() && lines[0] == "OC";
    std::vector<RawLine> out;
    for (std::size_t i = headerOC ? 3 : 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        std::size_t colon = line.find(':');
        if (colon != std::string::npos)
            line = line.substr(colon + 1);
        for (char& c : line)
            if (c == ',')
                c = ' ';
        // Fields that are missing stay -1, so a short line fails the range check in the test.
        int v[4] = {-1, -1, -1, -1};
        std::istringstream in(line);
        in >> v[0] >> v[1] >> v[2] >> v[3];
        out.push_back({v[0], v[1], v[2], v[3]});
    }
    return out;
}

TEST(RawCamData, TwelveBitCountsWrappingEncoderAndTwoPressurePeaksACycleApart) {
    struct Case {
        const char* name;
        RawCamDataOptions options;
    } cases[] = {{"comma lines", {}},
                 {"colon lines with OC header", {true, true, false, 1000}},
                 {"OC header, comma lines, upside-down exhaust", {true, false, true, 1000}}};
    // All three cases are generated from the "604" cam.
    CamModel cam;
    namedCam("604", cam);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = rawCamDataText(cam, c.options);
        bool oc = false;
        std::vector<RawLine> raw = readRaw(text, oc);
        // The header is present exactly when the options ask for it.
        EXPECT_EQ(oc, c.options.headerOC);
        ASSERT_GT(raw.size(), 200u);
        long offset = 0;
        int wraps = 0;
        std::vector<long> peaks; // unwrapped encoder counts of pressure peaks
        std::vector<long> unwrapped;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            // Every value must lie in the 12-bit range 0 to 4095.
            for (int v : {raw[i].exhaust, raw[i].intake, raw[i].pressure, raw[i].encoder}) {
                EXPECT_GE(v, 0);
                EXPECT_LE(v, 4095);
            }
            // A fall of more than 3000 counts is taken as the encoder wrapping, and 4096 is added
            // from then on. For example, 4090 followed by 5 unwraps to 4101.
            if (i > 0 && raw[i].encoder + 3000 < raw[i - 1].encoder)
                offset += 4096, ++wraps;
            unwrapped.push_back(raw[i].encoder + offset);
        }
        // A peak is above 500, strictly higher than the samples two away and at least as high as
        // the samples next to it.
        for (std::size_t p = 2; p + 2 < raw.size(); ++p) {
            int v = raw[p].pressure;
            if (v > 500 && v > raw[p - 2].pressure && v > raw[p + 2].pressure &&
                v >= raw[p - 1].pressure && v >= raw[p + 1].pressure)
                peaks.push_back(unwrapped[p]);
        }
        EXPECT_GE(wraps, 2);
        ASSERT_GE(peaks.size(), 2u);
        // One four-stroke cycle: 720 degrees of 0.0878906 degrees a count.
        EXPECT_NEAR(static_cast<double>(peaks[1] - peaks[0]), 720 / 0.0878906, 80);
        int exhaustMin = 4095, exhaustMax = 0;
        long sum = 0;
        for (const RawLine& r : raw) {
            exhaustMin = std::min(exhaustMin, r.exhaust);
            exhaustMax = std::max(exhaustMax, r.exhaust);
            sum += r.exhaust;
        }
        double average = static_cast<double>(sum) / static_cast<double>(raw.size());
        // Upside down: idles high and dips, so its mid value lies below its average.
        EXPECT_EQ((exhaustMax + exhaustMin) / 2.0 < average, c.options.exhaustUpsideDown);
    }
}

} // namespace
} // namespace lt::sim
