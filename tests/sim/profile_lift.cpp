/*
 * Rebuilds cam lift against crank degree from a profile reply, for comparison with what the
 * synthesizer intended. parseProfile turns the text into samples indexed 0 to 5000, with the TDC
 * count and the smallest values of the first two fields. camLiftListing turns each sample's
 * encoder count into degrees and uses where the two channels peak to decide whether to swap them.
 * It then scales each channel into lift with the record's calibration values 28 to 34. crossing
 * then reads open and close degrees at a given lift from that listing.
 */
#include "profile_lift.h"

#include <cmath>

#include "core/lenient_parse.h"
#include "core/text_lines.h"

namespace lt::sim::test {
namespace {

std::string trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

double rounded(double v, int decimals) {
    double scale = std::pow(10.0, decimals);
    return std::round(v * scale) / scale;
}

} // namespace

// A line containing "]:" supplies the TDC count, read from three characters past the "]". Other
// lines need a colon, and the number before it picks the slot; lines outside 0 to 5000 are
// dropped. The first three blank-separated fields go to f[0..2] and the remainder to f[3].
// lastIndex is the last index read, not the largest.
ParsedProfile parseProfile(const std::string& text) {
    ParsedProfile p;
    p.samples.resize(5001);
    for (const std::string& line : splitLines(text)) {
        if (line.empty())
            continue;
        std::size_t tdc = line.find("]:");
        if (tdc != std::string::npos) {
            p.tdcCount = parseNumber(trim(line.substr(tdc + 3)));
            continue;
        }
        std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        int index = static_cast<int>(std::lround(parseNumber(line.substr(0, colon + 1))));
        if (index < 0 || index > 5000)
            continue;
        ProfileSample& s = p.samples[static_cast<std::size_t>(index)];
        std::string rest = trim(line.substr(colon + 1));
        for (int f = 0; f < 3; ++f) {
            std::size_t blank = rest.find(' ');
            if (blank == std::string::npos)
                break;
            s.f[f] = trim(rest.substr(0, blank));
            rest = trim(rest.substr(blank));
            long v = std::lround(parseNumber(s.f[f]));
            // Minimums start at 32000, so only values below that lower them.
            if (f == 0 && v < p.minA)
                p.minA = v;
            if (f == 1 && v < p.minB)
                p.minB = v;
        }
        s.f[3] = rest;
        p.lastIndex = index;
    }
    return p;
}

// Uses the first token of the last field. For "-100 5" the count becomes 65436, while a lone
// "-100" stays -100.
double encoderCount(const ProfileSample& s) {
    std::size_t blank = s.f[3].find(' ');
    double v = parseNumber(s.f[3].substr(0, blank));
    return blank != std::string::npos && v < 0 ? v + 65536 : v;
}

std::vector<LiftPoint> camLiftListing(const std::string& text, const RecordValues& r,
                                      bool* swapped) {
    ParsedProfile p = parseProfile(text);
    // Degrees are (count minus TDC count) times value 28, rounded to two decimals: count 1200, TDC
    // 200 and factor 0.09 give 90.00.
    double rotCal = parseNumber(r[27]);
    int n = p.lastIndex;
    std::vector<double> deg(static_cast<std::size_t>(n + 1));
    for (int i = 0; i <= n; ++i)
        deg[i] = rounded((encoderCount(p.samples[i]) - p.tdcCount) * rotCal, 2);
    // Peaks are sought only between 60 and 600 degrees, and a strict > keeps the first of equal
    // maxima. If no sample falls in that window, both peaks stay -1 and nothing is swapped.
    int peakA = -1, peakB = -1;
    double bestA = -9999, bestB = -9999;
    for (int i = 0; i <= n; ++i) {
        if (deg[i] < 60 || deg[i] > 600)
            continue;
        double a = parseNumber(p.samples[i].f[0]), b = parseNumber(p.samples[i].f[1]);
        if (a > bestA)
            bestA = a, peakA = i;
        if (b > bestB)
            bestB = b, peakB = i;
    }
    // A swap happens when the second field peaks earlier than the first; its minimums are
    // exchanged with the fields.
    bool swap = peakB < peakA;
    if (swapped)
        *swapped = swap;
    if (swap) {
        for (int i = 1; i <= n; ++i)
            std::swap(p.samples[i].f[0], p.samples[i].f[1]);
        std::swap(p.minA, p.minB);
    }
    double intRar = parseNumber(r[28]), intLash = parseNumber(r[29]);
    double exhRar = parseNumber(r[30]), exhLash = parseNumber(r[31]);
    double cal1 = parseNumber(r[32]), cal2 = parseNumber(r[33]);
    std::vector<LiftPoint> points;
    for (int i = 0; i <= n; ++i) {
        if (deg[i] < 0 || deg[i] > 720)
            continue;
        double a = parseNumber(p.samples[i].f[0]), b = parseNumber(p.samples[i].f[1]);
        // Exhaust comes from the first field with cal2, exhaust lash and exhaust ratio. Intake
        // comes from the second with cal1, intake lash and intake ratio. For example, a - minA =
        // 100, cal2 = 0.0005, lash 0.02 and ratio 1.5 give (0.05 + 0.02) / 1.5, which rounds to
        // 0.047.
        points.push_back({deg[i], rounded(((a - p.minA) * cal2 + exhLash) / exhRar, 3),
                          rounded(((b - p.minB) * cal1 + intLash) / intRar, 3)});
    }
    return points;
}

// Opens at the first step from below lift to at-or-above it, then closes at the next step back
// below it, interpolating linearly. For example, 0.04 at 100 and 0.06 at 102 with lift 0.05 gives
// 101. A crossing step always has unequal values, so the division is defined. Without a closing
// fall the result is nullopt.
std::optional<Crossing> crossing(const std::vector<LiftPoint>& points, bool intake, double lift) {
    auto value = [&](std::size_t i) { return intake ? points[i].intake : points[i].exhaust; };
    auto at = [&](std::size_t i) {
        double t = (lift - value(i - 1)) / (value(i) - value(i - 1));
        return points[i - 1].degree + t * (points[i].degree - points[i - 1].degree);
    };
    std::optional<double> open;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (!open && value(i - 1) < lift && value(i) >= lift)
            open = at(i);
        else if (open && value(i - 1) >= lift && value(i) < lift)
            return Crossing{*open, at(i)};
    }
    return std::nullopt;
}

} // namespace lt::sim::test
