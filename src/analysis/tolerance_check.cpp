/*
 * Compares the current pass of a profile's points with the baseline pass, one lobe at a time,
 * after shifting the current pass by the closest match's degrees. Each pass becomes a Curve whose
 * running maximum of degrees allows a binary search. liftAt interpolates the record at each
 * baseline degree, and checkLobe keeps the signed difference of largest size per lift window and
 * over the whole lobe. toleranceCheckText lays the results out as a fixed-width table with a
 * verdict per lobe.
 */
#include "analysis/tolerance_check.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/events_report.h"
#include "core/format_pattern.h"

namespace lt {

namespace {

struct Curve {
    std::vector<double> degree;
    std::vector<double> lift;
    // Never decreases, so lower_bound can search it even where the degrees themselves step back.
    std::vector<double> runningMax; // of the degrees, for the search
};

Curve curveOf(const ProfilePointTable& points, int which, int what) {
    Curve c;
    for (int i = 0; i < kProfilePointCount; ++i) {
        const double degree = points.at(i, quantity::Degree, which);
        // The profile ends where its degrees fall back to zero, as the match reads it.
        if (i > 10 && degree <= 0)
            break;
        c.degree.push_back(degree);
        c.lift.push_back(points.at(i, what, which));
        c.runningMax.push_back(c.runningMax.empty() ? degree
                                                    : std::max(c.runningMax.back(), degree));
    }
    return c;
}

// The curve's lift at crank degree x, between the first point past x and the
// one before it; nothing outside the curve.
std::optional<double> liftAt(const Curve& c, double x) {
    // Finds the first point whose running maximum reaches x. For degrees 10 and 20 with lifts 0.1
    // and 0.2 and x = 15, that is the point at 20, and the lift comes out 0.1 + 0.5 x 0.1 = 0.15.
    const auto found = std::lower_bound(c.runningMax.begin(), c.runningMax.end(), x);
    if (found == c.runningMax.end() || found == c.runningMax.begin()) {
        // At the start only an x exactly at the first degree counts; below it, or past the last
        // running maximum, is outside the curve.
        if (found == c.runningMax.begin() && !c.degree.empty() && c.degree.front() == x)
            return c.lift.front();
        return std::nullopt;
    }
    const auto k = static_cast<std::size_t>(found - c.runningMax.begin());
    const double d0 = c.degree[k - 1];
    const double d1 = c.degree[k];
    const double fraction = d1 == d0 ? 1 : std::clamp((x - d0) / (d1 - d0), 0.0, 1.0);
    return c.lift[k - 1] + fraction * (c.lift[k] - c.lift[k - 1]);
}

void keepLarger(std::optional<double>& largest, double difference) {
    // Only a strictly larger size replaces the kept value, so on a tie the earlier difference
    // stays; the sign is kept either way.
    if (!largest || std::abs(difference) > std::abs(*largest))
        largest = difference;
}

int windowOf(double baselineLift) {
    // With a step of 0.050, a lift of 0.120 gives floor(2.4) - 1 = window 1. Lifts below 0.050
    // give -1, which is no window, and large lifts fall into the last window. The 1e-9 lets a lift
    // right on a window bottom, such as 0.150, count in that window even when the division comes
    // out just under 3.
    const int k = static_cast<int>(std::floor(baselineLift / kEventLevelStep + 1e-9)) - 1;
    return std::min(k, kToleranceWindows - 1);
}

LobeCheck checkLobe(const ProfilePointTable& points, int what, int shift, double tolerance) {
    const Curve baseline = curveOf(points, pass::Baseline, what);
    const Curve record = curveOf(points, pass::Current, what);
    LobeCheck check;
    for (std::size_t i = 0; i < baseline.degree.size(); ++i) {
        const double lift = baseline.lift[i];
        // Base-circle points are in no window and not in the whole lobe either.
        if (lift < kLobeStartLift)
            continue;
        // The record shifted by `shift` lies at the baseline's degree.
        const std::optional<double> recordLift = liftAt(record, baseline.degree[i] - shift);
        // Baseline points whose shifted degree lies outside the record are skipped, not counted as
        // a difference.
        if (!recordLift)
            continue;
        const double difference = *recordLift - lift;
        keepLarger(check.wholeLobe, difference);
        const int k = windowOf(lift);
        if (k >= 0)
            keepLarger(check.windows[static_cast<std::size_t>(k)], difference);
    }
    // A lobe with no compared point fails.
    check.pass = check.wholeLobe && std::abs(*check.wholeLobe) <= tolerance;
    return check;
}

std::string cell(const std::optional<double>& difference) {
    return difference ? formatNumber(*difference, "0.0000") : std::string("-");
}

std::string padded(const std::string& text, std::size_t width) {
    // Right-aligns text in width columns; text already that wide gets a trailing blank so the
    // columns stay apart.
    return text.size() >= width ? text + " " : std::string(width - text.size(), ' ') + text;
}

} // namespace

double windowBottom(int k) {
    return (k + 1) * kEventLevelStep;
}

std::optional<double> windowTop(int k) {
    if (k >= kToleranceWindows - 1)
        return std::nullopt;
    return (k + 2) * kEventLevelStep;
}

ToleranceCheck checkTolerance(const ProfilePointTable& points, double tolerance) {
    ToleranceCheck check;
    check.tolerance = tolerance;
    check.match = closestMatch(points);
    check.intake = checkLobe(points, quantity::Intake, check.match.shift, tolerance);
    check.exhaust = checkLobe(points, quantity::Exhaust, check.match.shift, tolerance);
    return check;
}

std::string toleranceVerdict(bool intake, const ToleranceCheck& check) {
    const LobeCheck& lobe = intake ? check.intake : check.exhaust;
    std::string line =
        std::string(intake ? "Intake:  " : "Exhaust: ") + (lobe.pass ? "PASS" : "FAIL");
    if (!lobe.wholeLobe)
        return line + ": nothing to compare";
    return line + ": largest difference " + formatNumber(*lobe.wholeLobe, "0.0000") +
           "\" against " + formatNumber(check.tolerance, "0.0000") + "\"";
}

std::string toleranceCheckText(const ToleranceCheck& check) {
    std::string text = "Closest match: " + matchWord(check.match.shift) + " " +
                       std::to_string(std::abs(check.match.shift)) + " deg applied\n";
    text += "Tolerance: " + formatNumber(check.tolerance, "0.0000") + "\" cam lift\n\n";
    text += "Baseline lift" + padded("Intake", 13) + padded("Exhaust", 10) + "\n";
    for (int k = 0; k < kToleranceWindows; ++k) {
        const std::optional<double> top = windowTop(k);
        const std::string window = formatNumber(windowBottom(k), "0.000") +
                                   (top ? " - " + formatNumber(*top, "0.000") : " and up");
        const auto K = static_cast<std::size_t>(k);
        // The widths 13 and 10 match the header's padding, so the numbers line up under Intake and
        // Exhaust.
        text += window + std::string(window.size() < 13 ? 13 - window.size() : 0, ' ') +
                padded(cell(check.intake.windows[K]), 13) +
                padded(cell(check.exhaust.windows[K]), 10) + "\n";
    }
    const std::string whole = "Whole lobe";
    text += whole + std::string(13 - whole.size(), ' ') + padded(cell(check.intake.wholeLobe), 13) +
            padded(cell(check.exhaust.wholeLobe), 10) + "\n\n";
    text += toleranceVerdict(true, check) + "\n";
    text += toleranceVerdict(false, check) + "\n";
    return text;
}

} // namespace lt
