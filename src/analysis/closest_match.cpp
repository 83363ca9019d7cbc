#include "analysis/closest_match.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lt {

namespace {

constexpr int kLastPoint = 999;

// The lift difference of current point i against the baseline between points
// k-1 and k, interpolated at crank degree x. Shared by both searches so that
// they add exactly the same numbers.
double differenceAt(const ProfilePointTable& points, int i, int k, double x) {
    using namespace quantity;
    const double d0 = points.at(k - 1, Degree, pass::Baseline);
    const double d1 = points.at(k, Degree, pass::Baseline);
    double fraction = d1 == d0 ? 0 : (x - d0) / (d1 - d0);
    fraction = std::clamp(fraction, 0.0, 1.0);
    auto lerp = [&](int what) {
        const double a = points.at(k - 1, what, pass::Baseline);
        const double b = points.at(k, what, pass::Baseline);
        return a + fraction * (b - a);
    };
    return std::abs(points.at(i, Exhaust, pass::Current) - lerp(Exhaust)) +
           std::abs(points.at(i, Intake, pass::Current) - lerp(Intake));
}

bool endsCurrentProfile(const ProfilePointTable& points, int i) {
    return i > 10 && points.at(i, quantity::Degree, pass::Current) <= 0;
}

// Steps 2 and 3 of the search, given the error of every shift in order.
template <typename ErrorOf> MatchResult bestShift(ErrorOf errorOf) {
    MatchResult best;
    for (int s = -kMatchShiftLimit; s <= kMatchShiftLimit; ++s) {
        const double error = errorOf(s);
        if (error < best.error) {
            best.error = error;
            best.shift = s;
        }
    }
    return best;
}

bool usableBaselinePoint(const ProfilePointTable& points, int k) {
    return points.at(k, quantity::Degree, pass::Baseline) != 0 &&
           points.at(k - 1, quantity::Degree, pass::Baseline) != 0;
}

} // namespace

MatchResult closestMatchLiteral(const ProfilePointTable& points) {
    return bestShift([&](int s) {
        double sum = 0;
        int count = 0;
        for (int i = 0; i <= kLastPoint; ++i) {
            if (endsCurrentProfile(points, i))
                break;
            const double x = static_cast<double>(points.at(i, quantity::Degree, pass::Current)) + s;
            for (int k = 1; k <= kLastPoint; ++k) {
                if (usableBaselinePoint(points, k) &&
                    points.at(k, quantity::Degree, pass::Baseline) > x) {
                    sum += differenceAt(points, i, k, x);
                    ++count;
                    break;
                }
            }
        }
        return count == 0 ? 1.0 : sum / count;
    });
}

MatchResult closestMatch(const ProfilePointTable& points) {
    // The first usable k whose degree is above x is the first one whose
    // running maximum is above x, and the running maximum never falls.
    std::vector<int> usable;
    std::vector<double> runningMax;
    for (int k = 1; k <= kLastPoint; ++k) {
        if (!usableBaselinePoint(points, k))
            continue;
        const double degree = points.at(k, quantity::Degree, pass::Baseline);
        usable.push_back(k);
        runningMax.push_back(runningMax.empty() ? degree : std::max(runningMax.back(), degree));
    }
    return bestShift([&](int s) {
        double sum = 0;
        int count = 0;
        for (int i = 0; i <= kLastPoint; ++i) {
            if (endsCurrentProfile(points, i))
                break;
            const double x = static_cast<double>(points.at(i, quantity::Degree, pass::Current)) + s;
            const auto found = std::upper_bound(runningMax.begin(), runningMax.end(), x);
            if (found == runningMax.end())
                continue;
            sum += differenceAt(points, i,
                                usable[static_cast<std::size_t>(found - runningMax.begin())], x);
            ++count;
        }
        return count == 0 ? 1.0 : sum / count;
    });
}

std::string matchWord(int shift) {
    return shift > 0 ? "Retard" : "Advance";
}

std::string matchWording(double error) {
    if (error > 0.05)
        return "VERY MUCH";
    if (error > 0.025)
        return "Very";
    return {};
}

} // namespace lt
