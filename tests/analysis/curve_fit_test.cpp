#include <gtest/gtest.h>

#include <vector>

#include "analysis/curve_fit.h"

namespace lt {
namespace {

struct FitCase {
    const char* name;
    std::vector<double> x, y;
    double A0x, A1x, A2x;
    int l;        // points left after the outlier round
    double SEmax; // the fit's standard error is at most this
};

// The cases the fitter must get right, and those where the outlier round
// must keep its hands off.
const FitCase kFitCases[] = {
    {"exact parabola, no outlier round", {1, 2, 3, 4, 5}, {4, 4, 2, -2, -8}, 2, 3, -1, 5, 1e-9},
    {"raised third point is dropped and the refit is exact",
     {1, 2, 3, 4, 5, 6},
     {100.5, 102, 109.5, 108, 112.5, 118},
     100,
     0,
     0.5,
     5,
     1e-9},
    {"three points never lose one, whatever the error",
     {1, 2, 3},
     {0, 50, 0},
     -150,
     200,
     -50,
     3,
     1e-9},
    {"x symmetric about 0 (a TDC window) is solved",
     {-20, -10, 0, 10, 20},
     {60, 90, 100, 90, 60},
     100,
     0,
     -0.1,
     5,
     1e-9},
    {"small scatter stays: SE under 1% of mean y plus 0.1",
     {1, 2, 3, 4, 5, 6},
     {100.05, 102, 104.45, 108, 112.5, 118},
     0,
     0,
     0,
     6,
     0.1},
};

class CurveFitCases : public ::testing::TestWithParam<FitCase> {};

TEST_P(CurveFitCases, FindsTheParabola) {
    const FitCase& c = GetParam();
    const CurveFit fit = CURVEFIT(c.x, c.y);
    EXPECT_EQ(fit.l, c.l);
    EXPECT_LE(fit.SE, c.SEmax);
    if (c.SEmax < 1e-6) {
        EXPECT_NEAR(fit.A0x, c.A0x, 1e-6);
        EXPECT_NEAR(fit.A1x, c.A1x, 1e-6);
        EXPECT_NEAR(fit.A2x, c.A2x, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CurveFitCases, ::testing::ValuesIn(kFitCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(CurveFit, OutlierRoundNumbersMatchTheWorkedExample) {
    // y = 100 + 0.5 x^2 with the third point raised by 5: the first fit's SE
    // is about 1.98 against a limit of about 1.18.
    const std::vector<double> x{1, 2, 3, 4, 5, 6}, y{100.5, 102, 109.5, 108, 112.5, 118};
    const CurveFit fit = CURVEFIT(x, y);
    EXPECT_EQ(fit.l, 5);
    EXPECT_NEAR(fit.at(3), 104.5, 1e-9); // the dropped point no longer pulls the curve
}

TEST(CurveFit, AWildPointAmongSixIsNotDroppedWhenTheDeviationIsSmall) {
    // Deviations all below 0.5: nothing is removed even though SE is above the limit.
    const std::vector<double> x{1, 2, 3, 4, 5, 6}, y{0.4, -0.4, 0.4, -0.4, 0.4, -0.4};
    const CurveFit fit = CURVEFIT(x, y);
    EXPECT_EQ(fit.l, 6);
}

TEST(CurveFit, VertexIsTheNose) {
    const std::vector<double> x{1, 2, 3, 4, 5}, y{4, 4, 2, -2, -8};
    EXPECT_NEAR(CURVEFIT(x, y).vertex(), 1.5, 1e-9);
}

} // namespace
} // namespace lt
