#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>
#include <string>

#include "arithmetic_fault.h"
#include "number_text.h"

namespace tarvelle {
namespace {

struct Accepted {
    const char* text;
    long double value;
    bool negative;
};

std::ostream& operator<<(std::ostream& os, const Accepted& c)
{
    return os << '"' << c.text << '"';
}

class ParseAccepted : public testing::TestWithParam<Accepted> {};

TEST_P(ParseAccepted, ReadsTheValue)
{
    const ParsedNumber n = ParseNumber(GetParam().text);
    EXPECT_EQ(n.code, 0);
    EXPECT_EQ(n.value, GetParam().value);
    EXPECT_EQ(std::signbit(n.value), GetParam().negative);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseAccepted,
    testing::Values(Accepted{"+000.000", 0, false}, Accepted{"+100.000", 100, false},
                    Accepted{"  7", 7, false}, Accepted{"+5", 5, false}, Accepted{"5.", 5, false},
                    Accepted{".5", 0.5L, false}, Accepted{"1e3", 1000, false}, Accepted{"1E+3", 1000, false},
                    Accepted{".", 0, false}, Accepted{"e3", 0, false}, Accepted{"-0", 0, true},
                    Accepted{"-241", -241, true}, Accepted{"999.999", 999.999L, false},
                    Accepted{"20.0001", 20.0001L, false}, Accepted{"-.5e-2", -0.005L, true},
                    // Exponents past the exact powers of ten still give the nearest value.
                    Accepted{"1e-30", 1e-30L, false}, Accepted{"123456789e40", 123456789e40L, false},
                    Accepted{"1e-4940", 1e-4940L, false},  // gradual underflow
                    Accepted{"1e-5120", 0, false}, Accepted{"1e5120", std::numeric_limits<long double>::infinity(), false}));

struct Refused {
    const char* text;
    int code;
};

std::ostream& operator<<(std::ostream& os, const Refused& c)
{
    return os << '"' << c.text << '"';
}

class ParseRefused : public testing::TestWithParam<Refused> {};

TEST_P(ParseRefused, GivesThePositionOfTheFirstBadCharacter)
{
    EXPECT_EQ(ParseNumber(GetParam().text).code, GetParam().code) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseRefused,
                         testing::Values(Refused{"", 1}, Refused{" ", 2}, Refused{"-", 2}, Refused{"1e", 3},
                                         Refused{"12a", 3}, Refused{"1,5", 2}, Refused{"7 ", 2},
                                         Refused{"\t7", 1}, Refused{"1e+", 4}, Refused{"1ex", 3},
                                         Refused{"1.2.3", 4}, Refused{"- 5", 2}, Refused{"+-5", 2},
                                         Refused{"abc", 1}, Refused{"e", 2}));

TEST(ParseNumber, ValueBeyondTheExtendedRangeIsAnOverflow)
{
    try {
        ParseNumber("1E5000");
        FAIL() << "no fault raised";
    } catch (const ArithmeticFault& fault) {
        EXPECT_EQ(fault.kind(), ArithmeticFault::Kind::Overflow);
        EXPECT_STREQ(fault.what(), "Floating point overflow");
    }
}

TEST(ParseNumber, HugeExponentDigitsSaturate)
{
    EXPECT_EQ(ParseNumber("1e99999999999999999999999").value, std::numeric_limits<long double>::infinity());
    EXPECT_EQ(ParseNumber("1e-99999999999999999999999").value, 0);
}

struct Fixed {
    long double value;
    int decimals;
    const char* text;
};

std::ostream& operator<<(std::ostream& os, const Fixed& c)
{
    return os << static_cast<double>(c.value) << " to " << c.decimals << " decimals";
}

class FixedTexts : public testing::TestWithParam<Fixed> {};

TEST_P(FixedTexts, RoundsHalfAwayOnTheDecimalDigits)
{
    EXPECT_EQ(FixedText(GetParam().value, 8, GetParam().decimals), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    WidthEight, FixedTexts,
    testing::Values(Fixed{5, 3, "   5.000"}, Fixed{138.500005L, 3, " 138.500"}, Fixed{-50, 3, " -50.000"},
                    Fixed{-200, 3, "-200.000"}, Fixed{1234.5678L, 3, "1234.568"},
                    Fixed{12345.678L, 3, "12345.678"}, Fixed{0, 3, "   0.000"}, Fixed{0.0005L, 3, "   0.001"},
                    Fixed{10.0005L, 3, "  10.001"}, Fixed{0.0025L, 3, "   0.003"},
                    Fixed{99.9995L, 3, " 100.000"}, Fixed{9.9996L, 3, "  10.000"}, Fixed{0.125L, 2, "    0.13"},
                    Fixed{2.675L, 2, "    2.68"}, Fixed{-0.0L, 3, "  -0.000"}, Fixed{-0.0004L, 3, "  -0.000"},
                    Fixed{-0.004L, 2, "   -0.00"}, Fixed{999.999L, 3, " 999.999"}, Fixed{-241, 3, "-241.000"},
                    Fixed{10, 3, "  10.000"}, Fixed{15.5L, 3, "  15.500"}, Fixed{100, 3, " 100.000"},
                    Fixed{1e7L, 3, "10000000.000"}, Fixed{3347.1L, 3, "3347.100"}, Fixed{0.68L, 2, "    0.68"},
                    Fixed{1e-30L, 3, "   0.000"}, Fixed{12.5L, 3, "  12.500"}, Fixed{150, 3, " 150.000"}));

// From 10 up, a value the decimal scaling leaves between 10 and 16 keeps a
// 19th digit, rounded once there and again at the decimals.
TEST(FixedText, RoundsTheNineteenthDigitBeforeTheDecimals)
{
    EXPECT_EQ(FixedText(125334002335695.83046L, 8, 3), "125334002335695.831");
    EXPECT_EQ(FixedText(12.5L, 8, 3), "  12.500");
}

TEST(FixedText, KeepsLongTextsWhole)
{
    EXPECT_EQ(FixedText(12345.6L, 3, 1), "12345.6");
    EXPECT_EQ(FixedText(7, 0, 0), "7");
}

TEST(FixedText, WritesEveryDigitOfTheLargestExtendedValue)
{
    const std::string text = FixedText(std::numeric_limits<long double>::max(), 8, 3);
    EXPECT_EQ(text.size(), 4933u + 4);
    EXPECT_EQ(text.substr(0, 6), "118973");
}

} // namespace
} // namespace tarvelle
