// Cam listings for tests: lines laid out as the profile reader writes them,
// from lobes of the cam synthesizer.
#pragma once

#include <functional>
#include <string>

#include "analysis/profile_listing.h"
#include "core/format_pattern.h"
#include "core/text_lines.h"
#include "sim/cam_synth.h"

namespace lt::test {

// "123.45    0.125     0.010": degree padded to 10, exhaust, padded to 20, intake.
inline std::string camLine(double degree, double exhaust, double intake) {
    std::string line = formatNumber(degree, "###0.00");
    line.resize(std::max<std::size_t>(line.size(), 10), ' ');
    line += formatNumber(exhaust, "###0.000");
    line.resize(std::max<std::size_t>(line.size(), 20), ' ');
    return line + formatNumber(intake, "###0.000");
}

using LiftAt = std::function<double(double degree)>;

// One line per step from `from` to `to` degrees, each ended by CR LF.
inline std::string camListing(const LiftAt& exhaust, const LiftAt& intake, double from = 0,
                              double to = 720, double step = 1) {
    std::string text;
    for (double d = from; d <= to + 1e-9; d += step)
        text += camLine(d, exhaust(d), intake(d)) + "\r\n";
    return text;
}

// A listing text with its numbers, as the profile reader hands it on.
inline ProfileListing profileListing(const std::string& text) {
    ProfileListing listing;
    for (const std::string& line : splitLines(text))
        listing.add(line, readListedLine(line));
    return listing;
}

// A typical street cam: exhaust peak before overlap TDC, intake peak after it.
inline LiftAt exhaustLobe(double shift = 0) {
    return [shift](double d) {
        sim::LobeSpec lobe{206, 0.410, 116, 1.5, 0.0};
        return sim::lobeCamLift(lobe, d - shift - (360 - 116));
    };
}
inline LiftAt intakeLobe(double shift = 0) {
    return [shift](double d) {
        sim::LobeSpec lobe{194, 0.390, 108, 1.5, 0.0};
        return sim::lobeCamLift(lobe, d - shift - (360 + 108));
    };
}

} // namespace lt::test
