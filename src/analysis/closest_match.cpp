#include "analysis/closest_match.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace lt {

namespace {

constexpr int kLastPoint = 999;

// The lift difference of a current point against the baseline between points
// k-1 (degree d0, lifts e0, i0) and k (d1, e1, i1), interpolated at crank
// degree x. Both searches add exactly these numbers.
double difference(double x, double d0, double d1, double e0, double e1, double i0, double i1,
                  double exhaust, double intake) {
    double fraction = d1 == d0 ? 0 : (x - d0) / (d1 - d0);
    fraction = std::clamp(fraction, 0.0, 1.0);
    return std::abs(exhaust - (e0 + fraction * (e1 - e0))) +
           std::abs(intake - (i0 + fraction * (i1 - i0)));
}

bool endsCurrentProfile(const ProfilePointTable& points, int i) {
    return i > 10 && points.at(i, quantity::Degree, pass::Current) <= 0;
}

bool usableBaselinePoint(const ProfilePointTable& points, int k) {
    return points.at(k, quantity::Degree, pass::Baseline) != 0 &&
           points.at(k - 1, quantity::Degree, pass::Baseline) != 0;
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

// The tables in flat arrays: the current points up to where the profile
// ends, and the usable baseline points with the running maximum of their
// degrees. The first usable point whose degree is above x is the first one
// whose running maximum is above x, and the running maximum never falls.
class MatchTables {
  public:
    explicit MatchTables(const ProfilePointTable& points) {
        for (int i = 0; i <= kLastPoint && !endsCurrentProfile(points, i); ++i) {
            degree_.push_back(points.at(i, quantity::Degree, pass::Current));
            exhaust_.push_back(points.at(i, quantity::Exhaust, pass::Current));
            intake_.push_back(points.at(i, quantity::Intake, pass::Current));
        }
        for (int k = 1; k <= kLastPoint; ++k) {
            if (!usableBaselinePoint(points, k))
                continue;
            auto at = [&](int point, int what) {
                return static_cast<double>(points.at(point, what, pass::Baseline));
            };
            const double d1 = at(k, quantity::Degree);
            segments_.push_back({at(k - 1, quantity::Degree), d1, at(k - 1, quantity::Exhaust),
                                 at(k, quantity::Exhaust), at(k - 1, quantity::Intake),
                                 at(k, quantity::Intake)});
            runningMax_.push_back(runningMax_.empty() ? d1 : std::max(runningMax_.back(), d1));
        }
    }

    // How many points of the current profile find a baseline point at shift s.
    int countAt(int s) const {
        if (runningMax_.empty())
            return 0;
        int count = 0;
        for (double degree : degree_)
            count += degree + s < runningMax_.back() ? 1 : 0;
        return count;
    }

    // The error at shift s, or anything above `bound` once it is sure to end
    // above it (the sum only grows).
    double errorAt(int s, double bound) const {
        const int count = countAt(s);
        if (count == 0)
            return 1;
        double sum = 0;
        std::size_t position = 0;
        double previousX = -std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < degree_.size(); ++i) {
            const double x = degree_[i] + s;
            // Rising degrees walk on from the last position; others search again.
            if (x >= previousX) {
                while (position < runningMax_.size() && !(runningMax_[position] > x))
                    ++position;
            } else {
                position = static_cast<std::size_t>(
                    std::upper_bound(runningMax_.begin(), runningMax_.end(), x) -
                    runningMax_.begin());
            }
            previousX = x;
            if (position == runningMax_.size())
                continue;
            const Segment& b = segments_[position];
            sum += difference(x, b.d0, b.d1, b.e0, b.e1, b.i0, b.i1, exhaust_[i], intake_[i]);
            if (i % 16 == 15 && sum / count > bound)
                return sum / count;
        }
        return sum / count;
    }

    // A shift whose error bounds the best one: the best on every tenth point.
    int likelyBest() const {
        MatchResult best;
        for (int s = -kMatchShiftLimit; s <= kMatchShiftLimit; ++s) {
            double sum = 0;
            for (std::size_t i = 0; i < degree_.size(); i += 10) {
                const double x = degree_[i] + s;
                const auto found = std::upper_bound(runningMax_.begin(), runningMax_.end(), x);
                if (found == runningMax_.end())
                    continue;
                const Segment& b = segments_[static_cast<std::size_t>(found - runningMax_.begin())];
                sum += difference(x, b.d0, b.d1, b.e0, b.e1, b.i0, b.i1, exhaust_[i], intake_[i]);
            }
            const int count = countAt(s);
            const double error = count == 0 ? 1 : sum / count;
            if (error < best.error) {
                best.error = error;
                best.shift = s;
            }
        }
        return best.shift;
    }

  private:
    struct Segment {
        double d0, d1, e0, e1, i0, i1;
    };
    std::vector<double> degree_, exhaust_, intake_;
    std::vector<Segment> segments_;
    std::vector<double> runningMax_;
};

} // namespace

MatchResult closestMatchLiteral(const ProfilePointTable& points) {
    using namespace quantity;
    return bestShift([&](int s) {
        double sum = 0;
        int count = 0;
        for (int i = 0; i <= kLastPoint; ++i) {
            if (endsCurrentProfile(points, i))
                break;
            const double x = static_cast<double>(points.at(i, Degree, pass::Current)) + s;
            for (int k = 1; k <= kLastPoint; ++k) {
                if (usableBaselinePoint(points, k) && points.at(k, Degree, pass::Baseline) > x) {
                    auto at = [&](int point, int what) {
                        return static_cast<double>(points.at(point, what, pass::Baseline));
                    };
                    sum += difference(x, at(k - 1, Degree), at(k, Degree), at(k - 1, Exhaust),
                                      at(k, Exhaust), at(k - 1, Intake), at(k, Intake),
                                      points.at(i, Exhaust, pass::Current),
                                      points.at(i, Intake, pass::Current));
                    ++count;
                    break;
                }
            }
        }
        return count == 0 ? 1.0 : sum / count;
    });
}

MatchResult closestMatch(const ProfilePointTable& points) {
    const MatchTables tables(points);
    // The error of one real shift bounds the best: a shift whose sum passes
    // it can stop early, as it can neither beat nor tie the best.
    const double bound =
        tables.errorAt(tables.likelyBest(), std::numeric_limits<double>::infinity());
    return bestShift([&](int s) { return tables.errorAt(s, bound); });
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
