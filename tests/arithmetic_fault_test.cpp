/*
 * Runs long double divisions inside Trapping and checks that division by zero, zero by zero and
 * overflow arrive as ArithmeticFault with the exact message, while tiny or rounded quotients are
 * returned normally.
 */
#include <gtest/gtest.h>

#include <limits>

#include "arithmetic_fault.h"

namespace tarvelle {
namespace {

long double Divide(long double a, long double b)
{
    return Trapping([=] { return a / b; });
}

TEST(Trapping, ReportsEachFaultWithItsMessage)
{
    const long double big = std::numeric_limits<long double>::max();
    struct Case {
        long double a, b;
        const char* message;
    };
    for (const Case& c : {Case{1, 0, "Floating point division by zero"}, Case{0, 0, "Invalid floating point operation"},
                          Case{big, 0.5L, "Floating point overflow"}}) {
        try {
            Divide(c.a, c.b);
            ADD_FAILURE() << "no fault for " << c.message;
        } catch (const ArithmeticFault& fault) {
            EXPECT_STREQ(fault.what(), c.message);
        }
    }
}

TEST(Trapping, IgnoresUnderflowAndInexactResults)
{
    // Four of the smallest steps divided by 3 round to one step, still above zero; the next
    // quotient is under half a step and rounds to zero.
    EXPECT_GT(Divide(std::numeric_limits<long double>::denorm_min() * 4, 3), 0);
    EXPECT_EQ(Divide(std::numeric_limits<long double>::min(), 1e30L), 0);
    EXPECT_NO_THROW(Divide(1, 3));
}

} // namespace
} // namespace tarvelle
