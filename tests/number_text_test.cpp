/*
 * Exercises both directions between text and Extended numbers: ParseNumber turns a text into a
 * value and an error position, and FixedText writes a value with a given width and number of
 * decimals. Tables of cases feed the parameterized tests, each row carrying its own expected
 * result. Separate tests cover what a row cannot express, such as a raised ArithmeticFault or a
 * text thousands of characters long. Dec takes expected values as decimal text, since a plain
 * literal such as 999.999 would already be rounded to double.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "arithmetic_fault.h"
#include "extended_testing.h"
#include "number_text.h"

namespace tarvelle {
namespace {

struct Accepted {
    const char* text;
    Extended value;
    // Checked apart from the value because -0 compares equal to 0, so only the sign bit tells the
    // two readings apart.
    bool negative;
};

// GoogleTest prints a failing parameter through this operator; without it the report would show
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const Accepted& c) { return os << '"' << c.text << '"'; }

class ParseAccepted : public testing::TestWithParam<Accepted> {};

TEST_P(ParseAccepted, ReadsTheValue)
{
    const ParsedNumber n = ParseNumber(GetParam().text);
    // Positions count from 1, which leaves 0 free to mean that the whole text was accepted.
    EXPECT_EQ(n.errorPosition, 0);
    EXPECT_EQ(n.value, GetParam().value);
    EXPECT_EQ(SignBit(n.value), GetParam().negative);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseAccepted,
    testing::Values(Accepted{"+000.000", 0, false}, Accepted{"+100.000", 100, false}, Accepted{"  7", 7, false},
                    Accepted{"+5", 5, false}, Accepted{"5.", 5, false}, Accepted{".5", Dec("0.5"), false},
                    Accepted{"1e3", 1000, false}, Accepted{"1E+3", 1000, false}, Accepted{".", 0, false},
                    Accepted{"e3", 0, false}, Accepted{"-0", 0, true}, Accepted{"-241", -241, true},
                    Accepted{"999.999", Dec("999.999"), false}, Accepted{"20.0001", Dec("20.0001"), false},
                    Accepted{"-.5e-2", Dec("-0.005"), true},
                    // Exponents past the exact powers of ten still give the nearest value.
                    Accepted{"1e-30", Dec("1e-30"), false}, Accepted{"123456789e40", Dec("123456789e40"), false},
                    Accepted{"1e-4940", Dec("1e-4940"), false}, // gradual underflow
                    // The largest mantissa read exactly, and the first read as a decimal.
                    Accepted{"18446744073709551615e-27", Dec("18446744073709551615e-27"), false},
                    Accepted{"18446744073709551616e-27", Dec("18446744073709551616e-27"), false},
                    Accepted{"-3.14159265358979323846264338327950288", Dec("-3.14159265358979323846264338327950288"),
                             true},
                    Accepted{"1e-5120", 0, false}, Accepted{"1e5120", Extended::Infinity(), false}));

struct Refused {
    const char* text;
    // One past the end when the text stops too early: "1e" lacks its exponent digits and gives 3,
    // the empty text gives 1.
    int errorPosition;
};

std::ostream& operator<<(std::ostream& os, const Refused& c) { return os << '"' << c.text << '"'; }

class ParseRefused : public testing::TestWithParam<Refused> {};

TEST_P(ParseRefused, GivesThePositionOfTheFirstBadCharacter)
{
    EXPECT_EQ(ParseNumber(GetParam().text).errorPosition, GetParam().errorPosition) << '"' << GetParam().text << '"';
}

// Leading blanks are accepted, but one after the sign or the number is refused, and so is a
// leading tab. A lone "e" fails at 2 rather than 1, because the mantissa may be empty while the
// exponent digits may not.
INSTANTIATE_TEST_SUITE_P(Texts, ParseRefused,
                         testing::Values(Refused{"", 1}, Refused{" ", 2}, Refused{"-", 2}, Refused{"1e", 3},
                                         Refused{"12a", 3}, Refused{"1,5", 2}, Refused{"7 ", 2}, Refused{"\t7", 1},
                                         Refused{"1e+", 4}, Refused{"1ex", 3}, Refused{"1.2.3", 4}, Refused{"- 5", 2},
                                         Refused{"+-5", 2}, Refused{"abc", 1}, Refused{"e", 2}));

// 1E5000 lies past the largest extended value, about 1.19E4932, and must throw, whereas the even
// larger 1e5120 among the accepted texts returns infinity without a fault.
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

// These exponents do not fit a 64-bit integer, so a wrapped count could even change sign; the
// results must still be infinity and zero.
TEST(ParseNumber, HugeExponentDigitsSaturate)
{
    EXPECT_TRUE(IsInf(ParseNumber("1e99999999999999999999999").value));
    EXPECT_EQ(ParseNumber("1e-99999999999999999999999").value, 0);
}

struct Fixed {
    Extended value;
    int decimals;
    const char* text;
};

std::ostream& operator<<(std::ostream& os, const Fixed& c)
{
    return os << c.text << " with " << c.decimals << " decimals";
}

class FixedTexts : public testing::TestWithParam<Fixed> {};

TEST_P(FixedTexts, RoundsHalfAwayOnTheDecimalDigits)
{
    EXPECT_EQ(FixedText(GetParam().value, 8, GetParam().decimals), GetParam().text);
}

// Ties go away from zero: 0.0025 gives 0.003, where rounding to even would give 0.002. A carry may
// add a digit, as 99.9995 becomes 100.000, and a negative value that rounds to zero keeps its
// minus sign.
INSTANTIATE_TEST_SUITE_P(
    WidthEight, FixedTexts,
    testing::Values(Fixed{5, 3, "   5.000"}, Fixed{Dec("138.500005"), 3, " 138.500"}, Fixed{-50, 3, " -50.000"},
                    Fixed{-200, 3, "-200.000"}, Fixed{Dec("1234.5678"), 3, "1234.568"},
                    Fixed{Dec("12345.678"), 3, "12345.678"}, Fixed{0, 3, "   0.000"},
                    Fixed{Dec("0.0005"), 3, "   0.001"}, Fixed{Dec("10.0005"), 3, "  10.001"},
                    Fixed{Dec("0.0025"), 3, "   0.003"}, Fixed{Dec("99.9995"), 3, " 100.000"},
                    Fixed{Dec("9.9996"), 3, "  10.000"}, Fixed{Dec("0.125"), 2, "    0.13"},
                    Fixed{Dec("2.675"), 2, "    2.68"}, Fixed{Dec("-0.0"), 3, "  -0.000"},
                    Fixed{Dec("-0.0004"), 3, "  -0.000"}, Fixed{Dec("-0.004"), 2, "   -0.00"},
                    Fixed{Dec("999.999"), 3, " 999.999"}, Fixed{-241, 3, "-241.000"}, Fixed{10, 3, "  10.000"},
                    Fixed{Dec("15.5"), 3, "  15.500"}, Fixed{100, 3, " 100.000"}, Fixed{Dec("1e7"), 3, "10000000.000"},
                    Fixed{Dec("3347.1"), 3, "3347.100"}, Fixed{Dec("0.68"), 2, "    0.68"},
                    Fixed{Dec("1e-30"), 3, "   0.000"}, Fixed{Dec("12.5"), 3, "  12.500"}, Fixed{150, 3, " 150.000"}));

// From 10 up, a value the decimal scaling leaves between 10 and 16 keeps a
// 19th digit, rounded once there and again at the decimals.
TEST(FixedText, RoundsTheNineteenthDigitBeforeTheDecimals)
{
    // Rounding 20 digits to 19 turns .83046 into .8305, which then becomes .831; rounding once
    // would give .830.
    EXPECT_EQ(FixedText(Dec("125334002335695.83046"), 8, 3), "125334002335695.831");
    EXPECT_EQ(FixedText(Dec("12.5"), 8, 3), "  12.500");
}

// The width is a minimum that pads and never cuts, and with no decimals the point goes too.
TEST(FixedText, KeepsLongTextsWhole)
{
    EXPECT_EQ(FixedText(Dec("12345.6"), 3, 1), "12345.6");
    EXPECT_EQ(FixedText(7, 0, 0), "7");
}

TEST(FixedText, WritesEveryDigitOfTheLargestExtendedValue)
{
    const std::string text = FixedText(LargestExtended, 8, 3);
    // The value has 4933 digits before the point; the point and three decimals make the other 4.
    EXPECT_EQ(text.size(), 4933u + 4);
    EXPECT_EQ(text.substr(0, 6), "118973");
}

} // namespace
} // namespace tarvelle
