/*
 * Checks the Pt100 resistance curve: its exact value at zero, its text at chosen temperatures, and
 * its shape over the accepted range.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "extended_testing.h"
#include "number_text.h"
#include "pt100.h"

namespace tarvelle {
namespace {

TEST(Pt100Resistance, ZeroDegreesIsExactlyR0) { EXPECT_EQ(Pt100Resistance(0), 100); }

struct ModelPoint {
    const char* T;
    // FixedText pads to eight characters, so the leading blanks count: 80.307 has to be written
    // with two.
    const char* ohms; // to three decimals, as the window shows them
};

std::ostream& operator<<(std::ostream& os, const ModelPoint& c) { return os << "R(" << c.T << ")"; }

class Pt100Values : public testing::TestWithParam<ModelPoint> {};

TEST_P(Pt100Values, MatchesTheCurve)
{
    EXPECT_EQ(FixedText(Pt100Resistance(Dec(GetParam().T)), 8, 3), GetParam().ohms);
}

INSTANTIATE_TEST_SUITE_P(Curve, Pt100Values,
                         testing::Values(ModelPoint{"100", " 138.500"}, ModelPoint{"50", " 119.395"},
                                         ModelPoint{"-50", "  80.307"}, ModelPoint{"-200", "  18.493"},
                                         ModelPoint{"850", " 390.263"}, ModelPoint{"-241", "   0.407"}));

// The design's divisors are positive only because the curve rises and bends
// down over the whole accepted range.
TEST(Pt100Resistance, RisesAndIsConcaveOverTheAcceptedRange)
{
    const Extended step = Dec("0.5");
    Extended previous = Pt100Resistance(-241);
    // The loop's first pass computes this same slope again, so its concavity check has to accept
    // equality.
    Extended previousSlope = Pt100Resistance(-241 + step) - previous;
    // Steps of a half from -241 end at 999.5, as 1000 lies past the limit.
    for (Extended T = -241 + step; T <= Dec("999.999"); T += step) {
        const Extended r = Pt100Resistance(T);
        const Extended slope = r - previous;
        EXPECT_GT(slope, 0) << FixedText(T, 8, 3);
        EXPECT_LE(slope, previousSlope) << FixedText(T, 8, 3);
        previous = r;
        previousSlope = slope;
    }
    // With the rises checked above, a positive low end makes every sampled resistance positive.
    EXPECT_GT(Pt100Resistance(-241), 0);
}

} // namespace
} // namespace tarvelle
