// The program's arithmetic against the x87 hardware's, side by side on the
// same inputs: whole calculations, single operations with their faults, and
// numbers written and read as text. Not one digit may differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <random>
#include <string>
#include <thread>

#include "cases.h"
#include "native.h"
#include "outcomes.h"

namespace {

using outcomes::Bits;

const outcomes::Probe& Program = tarvelle::mpfr::Probe;
const outcomes::Probe& Hardware = tarvelle::x87::Probe;

using tarvelle::extended_format::IntegerBit;
using tarvelle::extended_format::SpecialExponent;

// How many of each to compare; TARVELLE_DIFFERENTIAL_SCALE (a percentage)
// scales them down where the test runs under a slow instrumented build.
long Scaled(long count)
{
    const char* scale = std::getenv("TARVELLE_DIFFERENTIAL_SCALE");
    return scale ? std::max(1L, count * std::atol(scale) / 100) : count;
}

// Counts what was compared and reports the first few differences in full.
class Tally {
public:
    explicit Tally(const char* what) : what_(what) {}
    ~Tally()
    {
        std::cout << "[ compared ] " << compared_ << ' ' << what_ << ", " << mismatches_ << " mismatches\n";
        EXPECT_EQ(mismatches_, 0) << "of " << compared_ << ' ' << what_;
    }

    template <typename Describe>
    void Compare(bool same, Describe&& describe)
    {
        ++compared_;
        if (!same && ++mismatches_ <= 10)
            ADD_FAILURE() << describe();
    }

private:
    const char* what_;
    long compared_ = 0;
    long mismatches_ = 0;
};

void CompareCalculation(Tally& tally, const outcomes::Case& c)
{
    const outcomes::Outcome program = Program.Calculate(c), hardware = Hardware.Calculate(c);
    tally.Compare(program == hardware, [&] {
        return outcomes::Describe(c) + "\n  x87:     " + outcomes::Describe(hardware) +
               "\n  program: " + outcomes::Describe(program);
    });
}

TEST(Differential, CalculationsShowTheSameTextsWarningsAndFaults)
{
    Tally tally("calculations");
    for (const outcomes::Case& c : outcomes::CornerCases())
        CompareCalculation(tally, c);
    std::mt19937_64 random(1'000'000);
    for (long i = Scaled(1'000'000); i > 0; --i)
        CompareCalculation(tally, outcomes::RandomCase(random));
}

long double Native(Bits b) { return native::FromBits(b); }
Bits BitsOf(long double x) { return native::ToBits(x); }

// Any value the arithmetic can hold, with the rare kinds often enough to
// meet each other: zeros, subnormals, the largest values, infinities, NaN.
Bits RandomValue(std::mt19937_64& random)
{
    const bool negative = random() & 1;
    switch (random() % 16) {
    case 0: return {negative, 0, 0};
    case 1: return {negative, 0, random() >> (1 + random() % 63)};                                   // subnormal
    case 2: return {negative, static_cast<std::uint16_t>(1 + random() % 64), random() | IntegerBit}; // near them
    case 3:
        return {negative, static_cast<std::uint16_t>(0x7FFE - random() % 64), random() | IntegerBit}; // near the top
    case 4: return {negative, SpecialExponent, IntegerBit};                                           // infinity
    case 5: return {negative, SpecialExponent, IntegerBit | (IntegerBit >> 1)};                       // NaN
    case 6: return {negative, static_cast<std::uint16_t>(0x3FFF + random() % 8), IntegerBit}; // small powers of two
    case 7: return {negative, 0x7FFE, ~std::uint64_t{0}};                                     // the largest
    default: return {negative, static_cast<std::uint16_t>(1 + random() % 0x7FFE), random() | IntegerBit};
    }
}

// Operands whose exact product or quotient lies within a few units of the
// 64th bit from a midpoint between two subnormal values: where rounding
// first to 64 bits and then to the subnormal's fewer could round twice.
std::pair<Bits, Bits> NearSubnormalMidpoint(outcomes::Operation operation, std::mt19937_64& random)
{
    // The midpoint is odd · 2^-16446; both operands stay normal.
    const int subnormalBits = 1 + static_cast<int>(random() % 63);
    const auto odd = static_cast<long double>((random() >> (64 - subnormalBits)) | 1);
    const long double m = Native({false, 0x3FFF, random() | IntegerBit}); // in [1, 2)
    const int k = -100 - static_cast<int>(random() % 15900);
    const long double x = std::ldexp(m, k);
    if (operation == outcomes::Operation::Multiply)
        return {BitsOf(x), BitsOf(std::ldexp(odd, -16446 - k) / m)};
    return {BitsOf(x), BitsOf(std::ldexp(m / odd, k + 16446))};
}

void CompareOperation(Tally& tally, outcomes::Operation operation, Bits a, Bits b)
{
    const outcomes::Result program = Program.Operate(operation, a, b), hardware = Hardware.Operate(operation, a, b);
    tally.Compare(program == hardware, [&] {
        return outcomes::Describe(a) + ' ' + static_cast<char>(operation) + ' ' + outcomes::Describe(b) +
               "\n  x87:     " + outcomes::Describe(hardware.value) + ' ' + hardware.fault +
               "\n  program: " + outcomes::Describe(program.value) + ' ' + program.fault;
    });
}

TEST(Differential, OperationsRoundAndFaultTheSame)
{
    using outcomes::Operation;
    Tally tally("operations");
    std::mt19937_64 random(300'000);
    const Operation operations[] = {Operation::Add, Operation::Subtract, Operation::Multiply, Operation::Divide};
    for (long i = Scaled(300'000); i > 0; --i) {
        const Operation operation = operations[random() % 4];
        CompareOperation(tally, operation, RandomValue(random), RandomValue(random));
    }
    for (long i = Scaled(100'000); i > 0; --i) {
        const Operation operation = random() & 1 ? Operation::Multiply : Operation::Divide;
        const auto [a, b] = NearSubnormalMidpoint(operation, random);
        CompareOperation(tally, operation, a, b);
    }
}

// A value of the window's sizes, or any finite value.
Bits RandomFiniteValue(std::mt19937_64& random)
{
    if (random() % 2) {
        const Bits b = RandomValue(random);
        return b.exponent == SpecialExponent ? Bits{b.negative, 0x3FFF, IntegerBit} : b;
    }
    std::uniform_real_distribution<long double> logValue(-6, 8);
    const long double value = std::pow(10.0L, logValue(random));
    return BitsOf(random() % 4 ? value : -value);
}

TEST(Differential, TextsAreWrittenTheSame)
{
    Tally tally("values written as text");
    std::mt19937_64 random(200'000);
    for (long i = Scaled(200'000); i > 0; --i) {
        const Bits value = RandomFiniteValue(random);
        for (const int decimals : {3, 2}) {
            const std::string program = Program.FixedText(value, 8, decimals),
                              hardware = Hardware.FixedText(value, 8, decimals);
            tally.Compare(program == hardware, [&] {
                return outcomes::Describe(value) + " with " + std::to_string(decimals) + " decimals\n  x87:     \"" +
                       hardware + "\"\n  program: \"" + program + '"';
            });
        }
    }
}

// Digits and an exponent from anywhere in the extended range and past it.
std::string RandomDecimal(std::mt19937_64& random)
{
    std::string text = random() % 4 ? "" : "-";
    for (auto digits = 1 + random() % 40; digits > 0; --digits)
        text += static_cast<char>('0' + random() % 10);
    if (random() % 2)
        text.insert(text.size() - random() % (text.size() - (text[0] == '-')), ".");
    return text + "e" + std::to_string(static_cast<long>(random() % 10'400) - 5'200);
}

TEST(Differential, TextsAreReadTheSame)
{
    Tally tally("texts read as numbers");
    std::mt19937_64 random(200'001);
    for (long i = Scaled(100'000); i > 0; --i) {
        const outcomes::Case c = outcomes::RandomCase(random);
        for (const std::string& text : {c.tmin, c.tmax, RandomDecimal(random)}) {
            const outcomes::Parsed program = Program.ParseNumber(text), hardware = Hardware.ParseNumber(text);
            tally.Compare(program == hardware, [&] {
                return '"' + text + "\"\n  x87:     " + std::to_string(hardware.errorPosition) + ' ' +
                       outcomes::Describe(hardware.result.value) + ' ' + hardware.result.fault +
                       "\n  program: " + std::to_string(program.errorPosition) + ' ' +
                       outcomes::Describe(program.result.value) + ' ' + program.result.fault;
            });
        }
    }
}

// Windows may start a thread's x87 unit at the 53-bit precision of a
// double, where its every operation would round as a double's does. The
// reference computes with 64 bits whatever the unit started at.
TEST(Differential, TheReferenceComputesWith64BitsOnAThreadStartedAt53)
{
    constexpr unsigned short DoublePrecisionControlWord = 0x027F;
    constexpr std::uint64_t BitsBelowADouble = (std::uint64_t{1} << 11) - 1;
    std::uint64_t thirdAsTheUnitStarted = 0;
    std::thread([&] {
        asm volatile("fldcw %0" : : "m"(DoublePrecisionControlWord));
        volatile long double one = 1;
        thirdAsTheUnitStarted = BitsOf(one / 3).significand;
        Tally tally("operations and calculations on a thread started at 53-bit precision");
        std::mt19937_64 random(53);
        for (int i = 0; i < 1000; ++i)
            CompareOperation(tally, outcomes::Operation::Divide, RandomFiniteValue(random), RandomFiniteValue(random));
        for (const outcomes::Case& c : outcomes::CornerCases())
            CompareCalculation(tally, c);
    }).join();
    EXPECT_EQ(thirdAsTheUnitStarted & BitsBelowADouble, 0u) << "the thread did not start at 53-bit precision";
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
