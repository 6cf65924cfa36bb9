// The extended type on its own: the x87 format's values, its rounding, its
// faults, and the constants built at compile time.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

#include "arithmetic_fault.h"
#include "extended.h"
#include "extended_testing.h"

namespace tarvelle {
namespace {

using Bits = ExtendedBits;

constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
constexpr Extended SmallestNormal = Extended::FromBits({false, 1, IntegerBit});

bool SameBits(Extended a, Extended b)
{
    const Bits x = a.ToBits(), y = b.ToBits();
    return x.negative == y.negative && x.exponent == y.exponent && x.significand == y.significand;
}

// The fault's message, or "" when there was none.
std::string FaultOf(Extended (*compute)())
{
    try {
        Trapping(compute);
        return {};
    } catch (const ArithmeticFault& fault) {
        return fault.what();
    }
}

TEST(Trapping, ReportsEachFaultWithItsMessage)
{
    struct Case {
        Extended (*compute)();
        const char* message;
    };
    const Case cases[] = {
        {[] { return Extended(1) / 0; }, "Floating point division by zero"},
        {[] { return -Extended(5) / -Extended(); }, "Floating point division by zero"},
        {[] { return Extended(0) / 0; }, "Invalid floating point operation"},
        {[] { return Extended::Infinity() - Extended::Infinity(); }, "Invalid floating point operation"},
        {[] { return Extended::Infinity() * 0; }, "Invalid floating point operation"},
        {[] { return LargestExtended * 2; }, "Floating point overflow"},
        {[] { return LargestExtended + NextDown(LargestExtended); }, "Floating point overflow"},
        // An invalid operation outranks the division by zero before it.
        {[] { return Extended(1) / 0 - Extended(1) / 0; }, "Invalid floating point operation"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FaultOf(c.compute), c.message) << c.message;
}

TEST(Trapping, IgnoresUnderflowInexactResultsAndQuietNaNs)
{
    EXPECT_EQ(FaultOf([] { return SmallestSubnormal * 4 / 3; }), "");
    EXPECT_EQ(FaultOf([] { return SmallestNormal / Dec("1e30"); }), "");
    EXPECT_EQ(FaultOf([] { return Extended(1) / 3; }), "");
    EXPECT_EQ(FaultOf([] { return Extended::Infinity() / 0; }), "");
    // A NaN already there passes through every operation without a fault.
    EXPECT_EQ(FaultOf([] { return Extended::NaN() + 1; }), "");
    EXPECT_EQ(FaultOf([] { return Extended(0) * Extended::NaN(); }), "");
    EXPECT_TRUE(IsNan(Trapping([] { return Extended::NaN() / 0; })));
}

TEST(Trapping, StartsFromClearFlags)
{
    EXPECT_THROW(Trapping([] { return Extended(1) / 0; }), ArithmeticFault);
    EXPECT_NO_THROW(Trapping([] { return Extended(1) / 2; }));
}

TEST(Extended, KeepsTheX87LayoutOfEveryKindOfValue)
{
    const Bits patterns[] = {
        {false, 0, 0},                     // zero
        {true, 0, 0},                      // negative zero
        {false, 0, 1},                     // smallest subnormal
        {true, 0, IntegerBit - 1},         // largest subnormal
        {false, 1, IntegerBit},            // smallest normal
        {false, 0x3FFF, IntegerBit},       // 1
        {false, 0x4005, 0xC8ull << 56},    // 100
        {true, 0x7FFE, ~std::uint64_t{0}}, // the most negative finite value
        {false, 0x7FFF, IntegerBit},       // infinity
    };
    for (const Bits& b : patterns) {
        const Bits back = Extended::FromBits(b).ToBits();
        EXPECT_EQ(back.negative, b.negative);
        EXPECT_EQ(back.exponent, b.exponent);
        EXPECT_EQ(back.significand, b.significand);
    }
    EXPECT_TRUE(SameBits(Extended(100), Extended::FromBits({false, 0x4005, 0xC8ull << 56})));
    EXPECT_TRUE(SameBits(Extended(-1), Extended::FromBits({true, 0x3FFF, IntegerBit})));
    EXPECT_TRUE(SameBits(Extended::Integer(1, -16445), SmallestSubnormal));
}

TEST(Extended, ComparesAsTheFormatOrdersValues)
{
    const Extended ascending[] = {-Extended::Infinity(), -LargestExtended,  Extended(-2),        -SmallestSubnormal,
                                  Extended(0),           SmallestSubnormal, SmallestNormal,      Extended(1),
                                  NextUp(Extended(1)),   LargestExtended,   Extended::Infinity()};
    for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
        EXPECT_LT(ascending[i], ascending[i + 1]) << i;
        EXPECT_GT(ascending[i + 1], ascending[i]) << i;
        EXPECT_NE(ascending[i], ascending[i + 1]) << i;
    }
    EXPECT_EQ(Extended(0), -Extended(0));
    EXPECT_TRUE(SignBit(-Extended(0)));
    const Extended nan = Extended::NaN();
    EXPECT_FALSE(nan == nan);
    EXPECT_FALSE(nan < 1 || nan > 1 || nan <= 1 || nan >= 1);
}

// A constant built at compile time is the value MPFR's division of the two
// exact integers rounds to.
TEST(Extended, RatioIsTheCorrectlyRoundedQuotient)
{
    std::mt19937_64 random(62);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t n = (random() >> (2 + random() % 62)) + 1;
        const std::uint64_t d = (random() >> (2 + random() % 62)) + 1;
        ASSERT_TRUE(SameBits(Extended::Ratio(n, d), Extended::Integer(n) / Extended::Integer(d))) << n << " / " << d;
    }
    EXPECT_TRUE(SameBits(Extended::Ratio(390802, 100'000'000), Dec("0.00390802")));
    EXPECT_TRUE(SameBits(Extended::Ratio(42735, 10'000'000'000'000'000), Dec("4.2735E-12")));
    EXPECT_TRUE(SameBits(Extended::Ratio(999'999, 1000), Dec("999.999")));
}

TEST(Extended, RoundsToTheNearestIntegerTiesToEven)
{
    struct Case {
        const char* value;
        std::uint64_t integer;
    };
    for (const Case& c : {Case{"0", 0}, Case{"0.25", 0}, Case{"0.5", 0}, Case{"0.75", 1}, Case{"1.5", 2},
                          Case{"2.5", 2}, Case{"3.5", 4}, Case{"1e-4940", 0}, Case{"138.50000001", 139},
                          Case{"999999999999999999.5", 1'000'000'000'000'000'000},
                          Case{"1600000000000000000", 1'600'000'000'000'000'000},
                          Case{"18446744073709551615", 18'446'744'073'709'551'615u}})
        EXPECT_EQ(RoundToInteger(Dec(c.value)), c.integer) << c.value;
}

#ifdef __SIZEOF_INT128__
__extension__ typedef unsigned __int128 Wide;

// n / 2^shift rounded to nearest, ties to even, for shift >= 1.
Wide RoundedShift(Wide n, int shift)
{
    if (shift > 128)
        return 0;
    const Wide quotient = shift == 128 ? 0 : n >> shift;
    const Wide rest = shift == 128 ? n : n & ((Wide{1} << shift) - 1);
    const Wide half = Wide{1} << (shift - 1);
    return quotient + (rest > half || (rest == half && (quotient & 1)) ? 1 : 0);
}

// The exact product of two positive normal values, as significand · 2^exponent.
struct ExactProduct {
    Wide significand;
    int exponent;

    ExactProduct(Extended x, Extended y)
    {
        constexpr int Bias = 16383, FractionBits = 63;
        const Bits a = x.ToBits(), b = y.ToBits();
        significand = static_cast<Wide>(a.significand) * b.significand;
        exponent = (a.exponent - Bias - FractionBits) + (b.exponent - Bias - FractionBits);
    }

    // Rounded once, straight onto the subnormal values (multiples of 2^-16445).
    Extended OnSubnormals() const
    {
        const auto units = static_cast<std::uint64_t>(RoundedShift(significand, -16445 - exponent));
        return Extended::FromBits({false, static_cast<std::uint16_t>(units >> 63), units});
    }

    // Whether rounding to 64 bits alone puts it on a midpoint between two
    // subnormal values, where only the direction of that rounding decides.
    bool LandsOnASubnormalMidpointAt64Bits() const
    {
        const int dropped = 128 - std::countl_zero(static_cast<std::uint64_t>(significand >> 64)) - 64;
        const Wide rounded = RoundedShift(significand, dropped) << dropped;
        const int halfUnitShift = -16446 - exponent; // the product's units per half subnormal unit
        return rounded != significand && halfUnitShift < 128 && (rounded >> halfUnitShift) & 1 &&
               (rounded & ((Wide{1} << halfUnitShift) - 1)) == 0;
    }
};

// Products aimed at the midpoints between neighbouring subnormal values: the
// product rounded to 64 bits often lands exactly on the midpoint, and then
// only the direction of that first rounding says which way the second goes.
TEST(Extended, ProductsNearSubnormalMidpointsRoundOnce)
{
    constexpr int Scale = 8000;
    std::mt19937_64 random(16445);
    int midpointsAt64Bits = 0;
    for (int i = 0; i < 200000; ++i) {
        const int subnormalBits = 1 + static_cast<int>(random() % 63);
        const std::uint64_t odd = (random() >> (64 - subnormalBits)) | 1; // the midpoint, in half units
        const std::uint64_t significand = random() | IntegerBit;
        const Extended x = Extended::FromBits({false, static_cast<std::uint16_t>(0x3FFF - Scale), significand});
        const Extended y = Extended::Integer(odd, -16446 + Scale) / Extended::FromBits({false, 0x3FFF, significand});
        const ExactProduct exact(x, y);
        ASSERT_TRUE(SameBits(x * y, exact.OnSubnormals()))
            << testing::PrintToString(x) << " * " << testing::PrintToString(y);
        midpointsAt64Bits += exact.LandsOnASubnormalMidpointAt64Bits();
    }
    // The cases that matter were really among them.
    EXPECT_GT(midpointsAt64Bits, 1000);
}
#endif

TEST(Extended, SmallestValuesRoundTiesToEven)
{
    EXPECT_EQ((SmallestSubnormal * Dec("0.5")).ToBits().significand, 0u);
    EXPECT_EQ((SmallestSubnormal * Dec("1.5")).ToBits().significand, 2u);
    EXPECT_EQ((SmallestSubnormal * Dec("2.5")).ToBits().significand, 2u);
    EXPECT_EQ((SmallestSubnormal * Dec("0.75")).ToBits().significand, 1u);
    EXPECT_EQ((SmallestSubnormal * NextUp(Dec("0.5"))).ToBits().significand, 1u);
    EXPECT_EQ((SmallestNormal / 4).ToBits().significand, IntegerBit >> 2);
}

// MPFR keeps its exponent range per thread; the format's holds on any.
TEST(Extended, KeepsItsRangeOnEveryThread)
{
    struct Seen {
        Bits quarterOfSmallestNormal;
        bool overflowIsInfinite;
        std::string fault;
    } seen{};
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    GTEST_SKIP() << "the page's program runs on one thread only";
#endif
    std::thread([&] {
        seen.quarterOfSmallestNormal = (SmallestNormal / 4).ToBits();
        seen.overflowIsInfinite = IsInf(LargestExtended * 2);
        seen.fault = FaultOf([] { return LargestExtended * 2; });
    }).join();
    EXPECT_EQ(seen.quarterOfSmallestNormal.exponent, 0);
    EXPECT_EQ(seen.quarterOfSmallestNormal.significand, IntegerBit >> 2);
    EXPECT_TRUE(seen.overflowIsInfinite);
    EXPECT_EQ(seen.fault, "Floating point overflow");
}

} // namespace
} // namespace tarvelle
