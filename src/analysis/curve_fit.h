// CURVEFIT: a least-squares parabola through a handful of points, with one
// round in which the worst outlier may be dropped and the fit repeated.
#pragma once

#include <span>

namespace lt {

struct CurveFit {
    double A0x = 0; // y = A0x + A1x x + A2x x^2
    double A1x = 0;
    double A2x = 0;
    double SE = 0; // standard error of the fit
    int l = 0;     // points used: the count given, or one less after an outlier was dropped

    double at(double x) const { return A0x + A1x * x + A2x * x * x; }
    // Where the parabola has its nose or peak.
    double vertex() const { return -A1x / (2 * A2x); }
};

// x and y hold the same number of points; fewer than three give no meaningful fit.
CurveFit CURVEFIT(std::span<const double> x, std::span<const double> y);

} // namespace lt
