/*
 * Fits a least-squares parabola to paired x and y samples by gathering power sums of x and solving
 * the centred normal equations in closed form. CURVEFIT makes one fit and, when its standard error
 * is large beside the mean of y, drops the single point that deviates most and fits once more. The
 * result carries the coefficients, the standard error and how many points went into it.
 */
#include "analysis/curve_fit.h"

#include <cmath>
#include <vector>

namespace lt {

namespace {

// One pass gathers the sums of x, x², x³, x⁴, y, xy and x²y, and the coefficients follow from
// them. Worked case: x = -1, 0, 1 and y = 1, 0, 1 give A = 2, B = 0, C = 2/3, E = 0 and F = 2/3.
// That makes A2x = 1, A1x = 0 and A0x = 0, which is y = x², with SE = 0.
CurveFit fitParabola(std::span<const double> x, std::span<const double> y) {
    const double L = static_cast<double>(x.size());
    double Sx = 0, Sx2 = 0, Sx3 = 0, Sx4 = 0, Sy = 0, Sxy = 0, Sx2y = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double xi = x[i], x2 = xi * xi;
        Sx += xi;
        Sx2 += x2;
        Sx3 += x2 * xi;
        Sx4 += x2 * x2;
        Sy += y[i];
        Sxy += xi * y[i];
        Sx2y += x2 * y[i];
    }
    // These are the sums taken about the means, so the 3×3 system shrinks to a 2×2 system in A1x
    // and A2x.
    const double A = Sx2 - Sx * Sx / L;
    const double B = Sx3 - Sx * Sx2 / L;
    const double C = Sx4 - Sx2 * Sx2 / L;
    const double E = Sxy - Sx * Sy / L;
    const double F = Sx2y - Sx2 * Sy / L;

    CurveFit fit;
    fit.l = static_cast<int>(x.size());
    // The forms without a division by B: B is 0 whenever the x values lie
    // symmetrically about 0 (a TDC window from -20 to +20 degrees), where the
    // quotient form has no answer although the parabola is well defined.
    fit.A2x = (A * F - B * E) / (A * C - B * B);
    fit.A1x = (E - B * fit.A2x) / A;
    fit.A0x = (Sy - Sx * fit.A1x - Sx2 * fit.A2x) / L;

    double SSE = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double r = fit.at(x[i]) - y[i];
        SSE += r * r;
    }
    // The divisor is L - 2, the point count less two.
    fit.SE = std::sqrt(SSE / (L - 2));
    return fit;
}

} // namespace

CurveFit CURVEFIT(std::span<const double> x, std::span<const double> y) {
    const CurveFit first = fitParabola(x, y);
    const int L = first.l;
    double Sy = 0;
    for (double v : y)
        Sy += v;
    // The mean of y, narrowed to float, sets the scale of the tolerance test.
    const float My = static_cast<float>(Sy / L);
    // The first fit stands when its error is within 1% of the mean plus 0.1 (mean 50 gives a limit
    // of 0.6), or when only 3 or fewer points exist. Because the test is negated, an SE that is
    // NaN also keeps the first fit.
    if (!(first.SE > 0.01 * My + 0.1) || L <= 3)
        return first;

    // previousLargest holds the maximum that the latest new maximum replaced, so it is the
    // runner-up only when the deviations appear in a suitable order.
    double sum = 0, largest = 0, previousLargest = 0;
    std::size_t worst = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const float fitted = static_cast<float>(first.at(x[i]));
        const double deviation = std::fabs(y[i] - fitted);
        sum += deviation;
        if (deviation > largest) {
            previousLargest = largest;
            largest = deviation;
            worst = i;
        }
    }
    const double meanDeviation = sum / L;
    // With fewer than 6 points, the worst point must stand out more (3.5 times) before it is
    // dropped.
    const double factor = L < 6 ? 3.5 : 3;
    // Example: deviations 0.2, 0.1, 0.9 give largest 0.9, previousLargest 0.2 and mean 0.4. Since
    // 0.9 > 0.5 and 0.9 > 0.8, the third point is removed.
    if (!(largest > 0.5 && (largest > factor * previousLargest || largest > 2 * meanDeviation)))
        return first;

    // Copies are made so the caller's spans stay untouched. Only one point is removed, and the
    // refit is returned without a further outlier round.
    std::vector<double> keptX(x.begin(), x.end()), keptY(y.begin(), y.end());
    keptX.erase(keptX.begin() + static_cast<std::ptrdiff_t>(worst));
    keptY.erase(keptY.begin() + static_cast<std::ptrdiff_t>(worst));
    return fitParabola(keptX, keptY);
}

} // namespace lt
