/*
 * Checks that closestMatch recovers the degree shift between a baseline and a current lift pass,
 * and that closestMatchLiteral returns the same shift and error. fillPass writes one sampled pass
 * into a ProfilePointTable, and each test fills the Baseline and Current passes before calling the
 * searches. A current pass retarded by r degrees should be found at shift -r. The last test checks
 * the words matchWord and matchWording give for a shift and for an error.
 */
#include <gtest/gtest.h>

#include <random>

#include "analysis/closest_match.h"
#include "graph/cam_listing.h"

namespace lt::test {
namespace {

// Writes rows from 0 to 720 degrees, one per step, into pass `which`, and stops early once
// kProfilePointCount rows are filled. With step 3 that is 241 rows, from 0 to 720 inclusive. Rows
// past the last one written keep whatever the table already held.
void fillPass(ProfilePointTable& points, int which, const LiftAt& exhaust, const LiftAt& intake,
              double step = 1) {
    int g = 0;
    // Both limits matter: the degree bound ends a normal pass, and the row bound keeps a fine step
    // from writing past the table.
    for (double d = 0; d <= 720 && g < kProfilePointCount; d += step, ++g) {
        points.at(g, quantity::Degree, which) = static_cast<float>(d);
        // Lifts as the listing carries them: three decimals.
        points.at(g, quantity::Exhaust, which) =
            static_cast<float>(std::round(exhaust(d) * 1000) / 1000);
        points.at(g, quantity::Intake, which) =
            static_cast<float>(std::round(intake(d) * 1000) / 1000);
    }
}

TEST(ClosestMatch, FindsTheShiftOfAShiftedProfile) {
    // Advances, retards and zero are all tried, and each one is expected back with its sign
    // flipped. For example, a retard of 7 gives shift -7.
    for (int retard : {-12, -3, 0, 7, 20}) {
        ProfilePointTable points;
        fillPass(points, pass::Baseline, exhaustLobe(), intakeLobe());
        fillPass(points, pass::Current, exhaustLobe(retard), intakeLobe(retard));
        const MatchResult best = closestMatch(points);
        EXPECT_EQ(best.shift, -retard) << retard;
        EXPECT_LT(best.error, 0.002) << retard;
    }
}

// Samples every 3 degrees. The errors are compared with EXPECT_EQ, so the two searches must agree
// to the last bit, not just within a tolerance.
TEST(ClosestMatch, TheLiteralSearchFindsTheSameShift) {
    ProfilePointTable points;
    fillPass(points, pass::Baseline, exhaustLobe(), intakeLobe(), 3);
    fillPass(points, pass::Current, exhaustLobe(7), intakeLobe(7), 3);
    const MatchResult fast = closestMatch(points);
    const MatchResult literal = closestMatchLiteral(points);
    EXPECT_EQ(literal.shift, -7);
    EXPECT_EQ(literal.shift, fast.shift);
    EXPECT_EQ(literal.error, fast.error);
}

// A default table holds no filled rows in either pass. The fast search reports error 1 at shift
// -50, and the literal search also stops at -50.
TEST(ClosestMatch, EmptyTablesGiveAnErrorOfOneAtTheFirstShift) {
    ProfilePointTable points;
    const MatchResult best = closestMatch(points);
    EXPECT_EQ(best.shift, -50);
    EXPECT_EQ(best.error, 1);
    EXPECT_EQ(closestMatchLiteral(points).shift, -50);
}

// Flat 0.1 lifts match at every shift, so every error ties at 0. The expected -50 shows that a tie
// keeps that shift rather than a later one.
TEST(ClosestMatch, EqualErrorsGoToTheMostAdvancedShift) {
    ProfilePointTable points;
    const LiftAt flat = [](double) { return 0.1; };
    fillPass(points, pass::Baseline, flat, flat, 4);
    fillPass(points, pass::Current, flat, flat, 4);
    const MatchResult fast = closestMatch(points);
    EXPECT_EQ(fast.shift, -50);
    EXPECT_EQ(fast.error, 0);
    EXPECT_EQ(closestMatchLiteral(points).shift, -50);
}

// The fixed seed makes every trial repeatable. Each pass draws its own length from 5 to 200 rows,
// so the two passes usually differ in size.
TEST(ClosestMatch, FastAndLiteralAgreeOnRandomProfiles) {
    std::mt19937 random(20260615);
    std::uniform_real_distribution<float> lift(0, 0.5f);
    std::uniform_real_distribution<float> jitter(-3, 3);
    std::uniform_int_distribution<int> count(5, 200);
    std::bernoulli_distribution rare(0.02);
    for (int trial = 0; trial < 12; ++trial) {
        ProfilePointTable points;
        for (int which : {pass::Current, pass::Baseline}) {
            const int n = count(random);
            for (int g = 0; g < n; ++g) {
                // Mostly rising degrees, with steps back, repeats and zeros.
                float degree = g * (720.0f / static_cast<float>(n)) + jitter(random);
                // About 2% of baseline degrees are forced to 0. Together with the ±3 jitter, this
                // gives degrees that repeat, step back or go below zero.
                if (which == pass::Baseline && rare(random))
                    degree = 0;
                points.at(g, quantity::Degree, which) = degree;
                points.at(g, quantity::Exhaust, which) = lift(random);
                points.at(g, quantity::Intake, which) = lift(random);
            }
        }
        const MatchResult fast = closestMatch(points);
        const MatchResult literal = closestMatchLiteral(points);
        EXPECT_EQ(fast.shift, literal.shift) << "trial " << trial;
        EXPECT_EQ(fast.error, literal.error) << "trial " << trial;
    }
}

// A positive shift is "Retard", and zero or negative is "Advance". An error of 0.051 reads "VERY
// MUCH", exactly 0.05 still reads "Very", and 0.025 reads as empty.
TEST(ClosestMatch, WordAndWording) {
    EXPECT_EQ(matchWord(3), "Retard");
    EXPECT_EQ(matchWord(-3), "Advance");
    EXPECT_EQ(matchWord(0), "Advance");
    EXPECT_EQ(matchWording(0.051), "VERY MUCH");
    EXPECT_EQ(matchWording(0.05), "Very");
    EXPECT_EQ(matchWording(0.025), "");
}

} // namespace
} // namespace lt::test
