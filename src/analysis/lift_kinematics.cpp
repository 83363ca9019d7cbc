/*
 * Fits, at each whole degree both lobes cover, a tricube-weighted local cubic to each lobe's
 * samples and reads lift, velocity and acceleration from its coefficients. lobePoints sorts each
 * lobe by degree, fitAt gathers the window, and LocalCubic builds and solves the normal equations.
 * liftKinematics keeps a row only where both lobes fit, then takes peaks over those rows for each
 * lobe that is not flat.
 */
#include "analysis/lift_kinematics.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lt {

namespace {

// Below this rise a lobe counts as flat: the listing's 0.001" steps alone
// would give it peaks.
constexpr double kFlatLobeRise = 0.010;
constexpr std::size_t kTerms = 4; // a cubic

struct Point {
    double degree;
    double lift;
};

using Coefficients = std::array<double, kTerms>;

// Weighted least squares of a cubic in t = (degree - at) / half; nothing
// when the degrees do not fix one.
class LocalCubic {
  public:
    // Accumulates the normal equations: powers holds weight·t^k for k 0 to 6, so a_[r][c] sums
    // w·t^(r+c) and b_[r] sums w·t^r·lift.
    void add(double t, double weight, double lift) {
        std::array<double, 2 * kTerms - 1> powers{};
        double p = weight;
        for (double& power : powers) {
            power = p;
            p *= t;
        }
        for (std::size_t r = 0; r < kTerms; ++r) {
            for (std::size_t c = 0; c < kTerms; ++c)
                a_[r][c] += powers[r + c];
            b_[r] += powers[r] * lift;
        }
    }

    // Gaussian elimination with partial pivoting works on copies, so the sums stay intact. The
    // singularity test is relative to a[0][0], which is the total weight at the first column, so
    // it does not depend on the weights' scale.
    std::optional<Coefficients> solve() const {
        auto a = a_;
        auto b = b_;
        for (std::size_t col = 0; col < kTerms; ++col) {
            std::size_t pivot = col;
            for (std::size_t r = col + 1; r < kTerms; ++r)
                if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                    pivot = r;
            if (std::fabs(a[pivot][col]) < 1e-12 * std::fabs(a[0][0]))
                return std::nullopt;
            std::swap(a[col], a[pivot]);
            std::swap(b[col], b[pivot]);
            for (std::size_t r = col + 1; r < kTerms; ++r) {
                const double f = a[r][col] / a[col][col];
                for (std::size_t c = col; c < kTerms; ++c)
                    a[r][c] -= f * a[col][c];
                b[r] -= f * b[col];
            }
        }
        Coefficients x{};
        // Back substitution from the last row up; the r-- > 0 form lets the unsigned index stop
        // after row 0.
        for (std::size_t r = kTerms; r-- > 0;) {
            double sum = b[r];
            for (std::size_t c = r + 1; c < kTerms; ++c)
                sum -= a[r][c] * x[c];
            x[r] = sum / a[r][r];
        }
        return x;
    }

  private:
    std::array<Coefficients, kTerms> a_{};
    Coefficients b_{};
};

// The fit at `at` from the points in degree order; nothing when the window
// holds too few samples or not two on each side.
std::optional<LobeMotion> fitAt(const std::vector<Point>& points, double at, double half) {
    // upper_bound with d < p.degree starts past at - half, and the loop stops before at + half, so
    // edge points whose weight would be 0 are left out.
    const auto first = std::upper_bound(points.begin(), points.end(), at - half,
                                        [](double d, const Point& p) { return d < p.degree; });
    LocalCubic fit;
    int count = 0, below = 0, above = 0;
    for (auto p = first; p != points.end() && p->degree < at + half; ++p) {
        const double t = (p->degree - at) / half;
        // Tricube weight (1 - |t|³)³: at t = 0.5, u = 0.875 and the weight is about 0.67; at t = 0
        // it is 1.
        const double u = 1 - std::fabs(t) * t * t;
        fit.add(t, u * u * u, p->lift);
        ++count;
        below += p->degree < at;
        above += p->degree > at;
    }
    if (count < kKinematicsMinSamples || below < 2 || above < 2)
        return std::nullopt;
    const auto c = fit.solve();
    if (!c)
        return std::nullopt;
    // Since t = (degree - at)/half, the slope in degrees is c1/half and the second derivative is
    // 2·c2/half². At t = 0 the lift is c0.
    return LobeMotion{(*c)[0], (*c)[1] / half, 2 * (*c)[2] / (half * half)};
}

double riseOf(const std::vector<Point>& points) {
    const auto [low, high] =
        std::minmax_element(points.begin(), points.end(),
                            [](const Point& a, const Point& b) { return a.lift < b.lift; });
    return high->lift - low->lift;
}

// sign 1 keeps the largest value and -1 the most negative; the first row always sets it, and ties
// keep the earlier degree.
void keepLarger(std::optional<MotionPeak>& peak, double value, double degree, double sign) {
    if (!peak || sign * value > sign * peak->value)
        peak = MotionPeak{value, degree};
}

// lobe selects the exhaust or intake member of each row, so one pass serves either lobe.
LobePeaks peaksOf(const std::vector<KinematicsRow>& rows, LobeMotion KinematicsRow::*lobe) {
    LobePeaks peaks;
    for (const KinematicsRow& row : rows) {
        const LobeMotion& m = row.*lobe;
        keepLarger(peaks.openingVelocity, m.velocity, row.degree, 1);
        keepLarger(peaks.closingVelocity, m.velocity, row.degree, -1);
        keepLarger(peaks.positiveAcceleration, m.acceleration, row.degree, 1);
        keepLarger(peaks.negativeAcceleration, m.acceleration, row.degree, -1);
    }
    return peaks;
}

// A lobe's samples in degree order, each with its unrounded lift where it has one.
std::vector<Point> lobePoints(std::span<const ListedSample> samples, double ListedSample::*lift,
                              double ListedSample::*unrounded) {
    std::vector<Point> points;
    points.reserve(samples.size());
    for (const ListedSample& s : samples)
        if (std::isfinite(s.degree) && std::isfinite(s.*lift))
            points.push_back({s.degree, std::isfinite(s.*unrounded) ? s.*unrounded : s.*lift});
    std::stable_sort(points.begin(), points.end(),
                     [](const Point& a, const Point& b) { return a.degree < b.degree; });
    return points;
}

} // namespace

LiftKinematics liftKinematics(std::span<const ListedSample> samples) {
    const std::vector<Point> exhaust =
        lobePoints(samples, &ListedSample::exhaust, &ListedSample::exhaustUnrounded);
    const std::vector<Point> intake =
        lobePoints(samples, &ListedSample::intake, &ListedSample::intakeUnrounded);
    LiftKinematics result;
    // Too few samples on either lobe returns an empty result with no peaks.
    if (exhaust.size() < static_cast<std::size_t>(kKinematicsMinSamples) ||
        intake.size() < static_cast<std::size_t>(kKinematicsMinSamples))
        return result;
    // The range runs from the later first sample to the earlier last sample, rounded inward. For
    // example, exhaust from 0.4 to 719.6 and intake from 1.2 to 718.3 give degrees 2 to 718.
    const double last = std::floor(std::min(exhaust.back().degree, intake.back().degree));
    for (double degree = std::ceil(std::max(exhaust.front().degree, intake.front().degree));
         degree <= last; ++degree) {
        const auto e = fitAt(exhaust, degree, kKinematicsHalfWindow);
        const auto i = fitAt(intake, degree, kKinematicsHalfWindow);
        if (e && i)
            result.rows.push_back({degree, *e, *i});
    }
    // A lobe rising less than kFlatLobeRise keeps empty peaks, though its rows are still filled.
    if (riseOf(exhaust) >= kFlatLobeRise)
        result.exhaust = peaksOf(result.rows, &KinematicsRow::exhaust);
    if (riseOf(intake) >= kFlatLobeRise)
        result.intake = peaksOf(result.rows, &KinematicsRow::intake);
    return result;
}

} // namespace lt
