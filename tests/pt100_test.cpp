#include <gtest/gtest.h>

#include <ostream>

#include "pt100.h"

namespace tarvelle {
namespace {

TEST(Pt100Resistance, ZeroDegreesIsExactlyR0)
{
    EXPECT_EQ(Pt100Resistance(0), 100.0L);
}

struct ModelPoint {
    long double T;
    long double ohms;  // to three decimals
};

std::ostream& operator<<(std::ostream& os, const ModelPoint& c)
{
    return os << "R(" << static_cast<double>(c.T) << ")";
}

class Pt100Values : public testing::TestWithParam<ModelPoint> {};

TEST_P(Pt100Values, MatchesTheCurve)
{
    EXPECT_NEAR(Pt100Resistance(GetParam().T), GetParam().ohms, 0.0005L);
}

INSTANTIATE_TEST_SUITE_P(Curve, Pt100Values,
                         testing::Values(ModelPoint{100, 138.500L}, ModelPoint{50, 119.395L},
                                         ModelPoint{-50, 80.307L}, ModelPoint{-200, 18.493L},
                                         ModelPoint{850, 390.263L}, ModelPoint{-241, 0.407L}));

// The design's divisors are positive only because the curve rises and bends
// down over the whole accepted range.
TEST(Pt100Resistance, RisesAndIsConcaveOverTheAcceptedRange)
{
    const long double step = 0.5L;
    long double previous = Pt100Resistance(-241);
    long double previousSlope = Pt100Resistance(-241 + step) - previous;
    for (long double T = -241 + step; T <= 999.999L; T += step) {
        const long double r = Pt100Resistance(T);
        const long double slope = r - previous;
        EXPECT_GT(slope, 0) << "at " << static_cast<double>(T);
        EXPECT_LE(slope, previousSlope) << "at " << static_cast<double>(T);
        previous = r;
        previousSlope = slope;
    }
    EXPECT_GT(Pt100Resistance(-241), 0);
}

} // namespace
} // namespace tarvelle
