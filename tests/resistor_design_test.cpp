#include <gtest/gtest.h>

#include <ostream>

#include "arithmetic_fault.h"
#include "resistor_design.h"

namespace tarvelle {
namespace {

struct DesignCase {
    long double Tmin, Tmax;
    Wiring wiring;
    bool linearization;
    // Ohms to three decimals; Rlin in kilohms, as the window shows them.
    long double Rmin, Rmid, Rmax, Rgain, Rlin1k, Rlin2k;
};

std::ostream& operator<<(std::ostream& os, const DesignCase& c)
{
    return os << static_cast<double>(c.Tmin) << " to " << static_cast<double>(c.Tmax) << (c.wiring == Wiring::ThreeWire ? " three-wire" : " two-wire") << (c.linearization ? " linearized" : " plain");
}

constexpr auto Three = Wiring::ThreeWire;
constexpr auto Two = Wiring::TwoWire;

class DesignTable : public testing::TestWithParam<DesignCase> {};

TEST_P(DesignTable, GivesTheTransmitterResistors)
{
    const DesignCase& c = GetParam();
    const ResistorDesign d = DesignResistors({c.Tmin, c.Tmax, c.wiring, c.linearization});
    constexpr long double half = 0.0005L;
    EXPECT_NEAR(d.Rmin, c.Rmin, half);
    EXPECT_NEAR(d.Rmid, c.Rmid, half);
    EXPECT_NEAR(d.Rmax, c.Rmax, half);
    EXPECT_NEAR(d.Rgain, c.Rgain, half);
    EXPECT_NEAR(d.Rlin1 / 1000, c.Rlin1k, half);
    EXPECT_NEAR(d.Rlin2 / 1000, c.Rlin2k, half);
    EXPECT_EQ(d.Tmid, (c.Tmin + c.Tmax) / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, DesignTable,
    testing::Values(
        DesignCase{0, 100, Three, true, 100.000L, 119.395L, 138.500L, 78.169L, 32.929L, 35.502L},
        DesignCase{0, 100, Two, true, 100.000L, 119.395L, 138.500L, 81.206L, 32.929L, 0},
        DesignCase{0, 100, Three, false, 100.000L, 119.395L, 138.500L, 77.000L, 0, 0},
        DesignCase{0, 100, Two, false, 100.000L, 119.395L, 138.500L, 77.000L, 0, 0},
        DesignCase{-200, 850, Three, true, 18.493L, 220.882L, 390.263L, 888.440L, 2.566L, 4.845L},
        DesignCase{-200, 850, Two, true, 18.493L, 220.882L, 390.263L, 895.648L, 2.566L, 0},
        DesignCase{-200, 850, Three, false, 18.493L, 220.882L, 390.263L, 743.539L, 0, 0},
        DesignCase{-50, 150, Three, true, 80.307L, 119.395L, 157.315L, 158.762L, 16.227L, 18.803L},
        DesignCase{20, 21, Three, true, 107.793L, 107.987L, 108.181L, 0.777L, 3347.100L, 3349.701L},
        DesignCase{20, 21, Two, true, 107.793L, 107.987L, 108.181L, 0.809L, 3347.100L, 0}));

TEST(DesignResistors, UnusedResistorsAreExactlyZero)
{
    const ResistorDesign twoWire = DesignResistors({0, 100, Two, true});
    EXPECT_EQ(twoWire.Rlin2, 0.0L);
    const ResistorDesign plain = DesignResistors({0, 100, Three, false});
    EXPECT_EQ(plain.Rlin1, 0.0L);
    EXPECT_EQ(plain.Rlin2, 0.0L);
}

TEST(DesignResistors, ZeroWidthRangeWithLinearizationFaults)
{
    try {
        DesignResistors({20, 20, Three, true});
        FAIL() << "no fault raised";
    } catch (const ArithmeticFault& fault) {
        EXPECT_TRUE(fault.kind() == ArithmeticFault::Kind::InvalidOperation ||
                    fault.kind() == ArithmeticFault::Kind::DivisionByZero)
            << fault.what();
    }
    // The next design starts from clear flags.
    EXPECT_NO_THROW(DesignResistors({0, 100, Three, true}));
}

struct MeaningCase {
    long double Tmin, Tmax;
    Wiring wiring;
    bool linearization;
    bool meaningful;
};

std::ostream& operator<<(std::ostream& os, const MeaningCase& c)
{
    return os << static_cast<double>(c.Tmin) << " to " << static_cast<double>(c.Tmax) << (c.wiring == Wiring::ThreeWire ? " three-wire" : " two-wire") << (c.linearization ? " linearized" : " plain");
}

class DesignMeaning : public testing::TestWithParam<MeaningCase> {};

TEST_P(DesignMeaning, RefusesOnlyRangesTooNarrowForTheArithmetic)
{
    const MeaningCase& c = GetParam();
    EXPECT_EQ(DesignIsMeaningful({c.Tmin, c.Tmax, c.wiring, c.linearization}), c.meaningful);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, DesignMeaning,
    testing::Values(MeaningCase{0, 100, Three, true, true}, MeaningCase{-241, 999.999L, Two, true, true},
                    MeaningCase{20, 21, Two, true, true}, MeaningCase{20, 20.001L, Three, true, true},
                    MeaningCase{20, 20.0000001L, Three, true, false},
                    MeaningCase{20, 20.0000001L, Two, true, false},
                    // Both divisors positive, but the gain resistor comes out as zero.
                    MeaningCase{1e-18L, 2e-17L, Three, true, false},
                    MeaningCase{0, 1e-7L, Two, true, false},
                    MeaningCase{0, 1e-7L, Three, false, true}, MeaningCase{0, 1e-20L, Two, false, false},
                    MeaningCase{5, 5, Three, false, false}));

// Whatever passes the check designs without a fault and with positive parts.
TEST(DesignIsMeaningful, WhatPassesDesignsCleanly)
{
    for (long double width = 10; width > 1e-12L; width /= 3) {
        for (bool linearization : {true, false}) {
            for (Wiring wiring : {Three, Two}) {
                const DesignInput in{20, 20 + width, wiring, linearization};
                if (!DesignIsMeaningful(in))
                    continue;
                const ResistorDesign d = DesignResistors(in);
                EXPECT_GT(d.Rgain, 0) << static_cast<double>(width);
                EXPECT_GE(d.Rlin1, 0) << static_cast<double>(width);
                EXPECT_GE(d.Rlin2, 0) << static_cast<double>(width);
            }
        }
    }
}

} // namespace
} // namespace tarvelle
