/*
 * Checks the design of the transmitter's resistors from a temperature range and a circuit. One
 * table compares DesignResistors with known values as text, and single tests cover unused
 * resistors and a range of no width. A second table and a sweep hold DesignIsMeaningful to its
 * purpose: what it accepts must design without a fault, and ranges of everyday width must be
 * accepted.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "arithmetic_fault.h"
#include "extended_testing.h"
#include "number_text.h"
#include "resistor_design.h"

namespace tarvelle {
namespace {

struct DesignCase {
    int Tmin, Tmax;
    Wiring wiring;
    bool linearization;
    // Ohms to three decimals; Rlin in kilohms, as the window shows them.
    const char *Rmin, *Rmid, *Rmax, *Rgain, *Rlin1k, *Rlin2k;
};

// GoogleTest prints a parameter through this operator, so a failure names its range and circuit.
std::ostream& operator<<(std::ostream& os, const DesignCase& c)
{
    return os << c.Tmin << " to " << c.Tmax << (c.wiring == Wiring::ThreeWire ? " three-wire" : " two-wire")
              << (c.linearization ? " linearized" : " plain");
}

// Width 0 asks for no padding, so expected texts have no leading blanks, unlike those the window
// shows.
std::string Shown(Extended value) { return FixedText(value, 0, 3); }

constexpr auto Three = Wiring::ThreeWire;
constexpr auto Two = Wiring::TwoWire;

class DesignTable : public testing::TestWithParam<DesignCase> {};

TEST_P(DesignTable, GivesTheTransmitterResistors)
{
    const DesignCase& c = GetParam();
    const ResistorDesign d = DesignResistors({c.Tmin, c.Tmax, c.wiring, c.linearization});
    EXPECT_EQ(Shown(d.Rmin), c.Rmin);
    EXPECT_EQ(Shown(d.Rmid), c.Rmid);
    EXPECT_EQ(Shown(d.Rmax), c.Rmax);
    EXPECT_EQ(Shown(d.Rgain), c.Rgain);
    EXPECT_EQ(Shown(d.Rlin1 / 1000), c.Rlin1k);
    EXPECT_EQ(Shown(d.Rlin2 / 1000), c.Rlin2k);
    // Converting before adding keeps the half degree: 20 and 21 give 20.5, where whole-number
    // division would give 20.
    EXPECT_EQ(d.Tmid, (Extended(c.Tmin) + c.Tmax) / 2);
}

// Rmid is the resistance at the middle temperature, not the mean of the end resistances: 0 to 100
// gives 119.395, the curve's value at 50, while the mean would be 119.250. Resistors that a
// circuit doesn't use are listed as 0.000.
INSTANTIATE_TEST_SUITE_P(
    Ranges, DesignTable,
    testing::Values(DesignCase{0, 100, Three, true, "100.000", "119.395", "138.500", "78.169", "32.929", "35.502"},
                    DesignCase{0, 100, Two, true, "100.000", "119.395", "138.500", "81.206", "32.929", "0.000"},
                    DesignCase{0, 100, Three, false, "100.000", "119.395", "138.500", "77.000", "0.000", "0.000"},
                    DesignCase{0, 100, Two, false, "100.000", "119.395", "138.500", "77.000", "0.000", "0.000"},
                    DesignCase{-200, 850, Three, true, "18.493", "220.882", "390.263", "888.440", "2.566", "4.845"},
                    DesignCase{-200, 850, Two, true, "18.493", "220.882", "390.263", "895.648", "2.566", "0.000"},
                    DesignCase{-200, 850, Three, false, "18.493", "220.882", "390.263", "743.539", "0.000", "0.000"},
                    DesignCase{-50, 150, Three, true, "80.307", "119.395", "157.315", "158.762", "16.227", "18.803"},
                    DesignCase{20, 21, Three, true, "107.793", "107.987", "108.181", "0.777", "3347.100", "3349.701"},
                    DesignCase{20, 21, Two, true, "107.793", "107.987", "108.181", "0.809", "3347.100", "0.000"}));

// The table can't show this, because its text rounds: 0.4 ohm would also read 0.000 in kilohms.
TEST(DesignResistors, UnusedResistorsAreExactlyZero)
{
    const ResistorDesign twoWire = DesignResistors({0, 100, Two, true});
    EXPECT_EQ(twoWire.Rlin2, 0);
    const ResistorDesign plain = DesignResistors({0, 100, Three, false});
    EXPECT_EQ(plain.Rlin1, 0);
    EXPECT_EQ(plain.Rlin2, 0);
}

TEST(DesignResistors, ZeroWidthRangeWithLinearizationFaults)
{
    try {
        DesignResistors({20, 20, Three, true});
        // Reached only if the design returns without throwing.
        FAIL() << "no fault raised";
    } catch (const ArithmeticFault& fault) {
        // Dividing zero by zero is an invalid operation and dividing anything else by zero a
        // division by zero; the test accepts either, whichever the arithmetic meets first.
        EXPECT_TRUE(fault.kind() == ArithmeticFault::Kind::InvalidOperation ||
                    fault.kind() == ArithmeticFault::Kind::DivisionByZero)
            << fault.what();
    }
    // The next design starts from clear flags.
    EXPECT_NO_THROW(DesignResistors({0, 100, Three, true}));
}

struct MeaningCase {
    // Kept as text for Dec to read, which allows limits as fine as 1e-18.
    const char *Tmin, *Tmax;
    Wiring wiring;
    bool linearization;
    bool meaningful;
};

std::ostream& operator<<(std::ostream& os, const MeaningCase& c)
{
    return os << c.Tmin << " to " << c.Tmax << (c.wiring == Wiring::ThreeWire ? " three-wire" : " two-wire")
              << (c.linearization ? " linearized" : " plain");
}

class DesignMeaning : public testing::TestWithParam<MeaningCase> {};

TEST_P(DesignMeaning, RefusesOnlyRangesTooNarrowForTheArithmetic)
{
    const MeaningCase& c = GetParam();
    EXPECT_EQ(DesignIsMeaningful({Dec(c.Tmin), Dec(c.Tmax), c.wiring, c.linearization}), c.meaningful);
}

// How narrow is too narrow depends on the circuit: 0 to 1e-7 is refused for two-wire with
// linearization but accepted without it, where 0 to 1e-20 is refused.
INSTANTIATE_TEST_SUITE_P(
    Ranges, DesignMeaning,
    testing::Values(MeaningCase{"0", "100", Three, true, true}, MeaningCase{"-241", "999.999", Two, true, true},
                    MeaningCase{"20", "21", Two, true, true}, MeaningCase{"20", "20.001", Three, true, true},
                    MeaningCase{"20", "20.0000001", Three, true, false},
                    MeaningCase{"20", "20.0000001", Two, true, false},
                    // Both divisors positive, but the gain resistor comes out as zero.
                    MeaningCase{"1e-18", "2e-17", Three, true, false}, MeaningCase{"0", "1e-7", Two, true, false},
                    MeaningCase{"0", "1e-7", Three, false, true}, MeaningCase{"0", "1e-20", Two, false, false},
                    MeaningCase{"5", "5", Three, false, false}));

// Whatever passes the check designs without a fault and with positive parts;
// and every circuit passes it for ranges down to a millionth of a degree, so
// the check is put to the test on each of them.
TEST(DesignIsMeaningful, WhatPassesDesignsCleanly)
{
    const Extended narrowestEveryday = Dec("1e-6");
    for (bool linearization : {true, false}) {
        for (Wiring wiring : {Three, Two}) {
            // Dividing by three from 10 gives 28 widths for each circuit, the last just above
            // 1e-12, so both sides of the limit get tried.
            for (Extended width = 10; width > Dec("1e-12"); width /= 3) {
                const DesignInput in{20, 20 + width, wiring, linearization};
                const bool meaningful = DesignIsMeaningful(in);
                if (width >= narrowestEveryday) {
                    EXPECT_TRUE(meaningful) << FixedText(width, 0, 15);
                }
                // Below a millionth of a degree a refusal is allowed, and there is then no design
                // to check.
                if (!meaningful)
                    continue;
                // A fault thrown here fails the test, as nothing catches it.
                const ResistorDesign d = DesignResistors(in);
                EXPECT_GT(d.Rgain, 0) << FixedText(width, 0, 15);
                // Zero is allowed for these two because a circuit may leave them out; Rgain is
                // needed by every circuit and has to be positive.
                EXPECT_GE(d.Rlin1, 0) << FixedText(width, 0, 15);
                EXPECT_GE(d.Rlin2, 0) << FixedText(width, 0, 15);
            }
        }
    }
}

} // namespace
} // namespace tarvelle
