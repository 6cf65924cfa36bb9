#pragma once

#include <bit>
#include <compare>
#include <cstdint>
#include <string_view>

#include "arithmetic.h"
#include "extended_format.h"
#include "extended_interface.h"

namespace tarvelle {
inline namespace TARVELLE_ARITHMETIC {

// A number in the 80-bit extended format: a 64-bit significand, a 15-bit
// exponent with gradual underflow, largest finite value about 1.19E4932, and
// every operation rounded to nearest with ties to even. The arithmetic is
// done by MPFR, so the digits are the same on every processor.
//
// Operations never stop on a fault: like a floating-point unit with its
// exceptions masked they give an infinity or a NaN and raise a sticky flag,
// which `Trapping` turns into an ArithmeticFault. A NaN operand passes
// through quietly.
class Extended {
public:
    constexpr Extended() = default;
    // Exact: every int fits the significand.
    constexpr Extended(int value);

    // n · 2^twoExponent, exactly.
    static constexpr Extended Integer(std::uint64_t n, int twoExponent = 0);
    // The value nearest to numerator / denominator, both below 2^62.
    static constexpr Extended Ratio(std::uint64_t numerator, std::uint64_t denominator);
    // The value nearest to digits · 10^exponent, digits being decimal digits;
    // an infinity, with the overflow flag raised, beyond the largest value.
    static Extended Decimal(std::string_view digits, std::int64_t exponent);
    static constexpr Extended Infinity();
    static constexpr Extended NaN();

    static constexpr Extended FromBits(ExtendedBits bits);
    constexpr ExtendedBits ToBits() const;

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);
    friend constexpr Extended operator-(Extended a) { return a.Negated(); }
    Extended& operator+=(Extended b) { return *this = *this + b; }
    Extended& operator-=(Extended b) { return *this = *this - b; }
    Extended& operator*=(Extended b) { return *this = *this * b; }
    Extended& operator/=(Extended b) { return *this = *this / b; }

    // Zeros of either sign are equal; a NaN is unordered, even with itself.
    friend constexpr bool operator==(Extended a, Extended b) { return (a <=> b) == 0; }
    friend constexpr std::partial_ordering operator<=>(Extended a, Extended b);

    friend constexpr Extended Abs(Extended a) { return a.negative_ ? a.Negated() : a; }
    friend constexpr bool SignBit(Extended a) { return a.negative_; }
    friend constexpr bool IsNan(Extended a) { return a.kind_ == Kind::NaN; }
    friend constexpr bool IsInf(Extended a) { return a.kind_ == Kind::Infinite; }
    // b with 2^b <= |a| < 2^(b+1), for a finite non-zero a.
    friend constexpr int ILogB(Extended a) { return a.exponent_ - 1; }
    // The integer nearest to a, ties to even, for 0 <= a < 2^64.
    friend constexpr std::uint64_t RoundToInteger(Extended a);

private:
    enum class Kind : std::uint8_t { Zero, Regular, Infinite, NaN };

    // A regular value is significand / 2^64 · 2^exponent with the top bit
    // of the significand set: MPFR's own form, so no operation converts.
    constexpr Extended(Kind kind, bool negative, std::int32_t exponent, std::uint64_t significand)
        : significand_(significand), exponent_(exponent), kind_(kind), negative_(negative)
    {
    }

    constexpr Extended Negated() const { return {kind_, !negative_, exponent_, significand_}; }
    constexpr std::partial_ordering CompareMagnitude(Extended b) const;

    friend struct ExtendedParts;

    std::uint64_t significand_ = 0;
    std::int32_t exponent_ = 0;
    Kind kind_ = Kind::Zero;
    bool negative_ = false;
};

// Runs `compute` with the fault flags cleared and throws the first kind of
// fault it raised (an invalid operation before a division by zero before an
// overflow), so a fault is reported by the step where it happens.
//
// Calls must not nest: the flags are per thread, not per call, so an inner
// Trapping would clear a fault the outer computation had already raised, and
// the outer one would then return as if nothing had happened.
template <typename Compute>
auto Trapping(Compute&& compute);

namespace detail {
void ClearFaultFlags() noexcept;
void ThrowIfFaulted();
} // namespace detail

// ---------------------------------------------------------------------------

constexpr Extended::Extended(int value)
    : Extended(value < 0 ? -Integer(static_cast<std::uint64_t>(-static_cast<std::int64_t>(value)))
                         : Integer(static_cast<std::uint64_t>(value)))
{
}

constexpr Extended Extended::Integer(std::uint64_t n, int twoExponent)
{
    if (n == 0)
        return {};
    const int shift = std::countl_zero(n);
    return {Kind::Regular, false, extended_format::SignificandBits - shift + twoExponent, n << shift};
}

constexpr Extended Extended::Ratio(std::uint64_t numerator, std::uint64_t denominator)
{
    if (numerator == 0)
        return {};
    // Long division, one quotient bit at a time, starting with the bit of
    // weight 2^k where denominator · 2^k <= numerator < denominator · 2^(k+1).
    int k = std::bit_width(numerator) - std::bit_width(denominator);
    std::uint64_t remainder = k >= 0 ? numerator : numerator << -k;
    std::uint64_t divisor = k >= 0 ? denominator << k : denominator;
    if (remainder < divisor) {
        remainder <<= 1;
        --k;
    }
    std::uint64_t quotient = 0;
    for (int bit = 0; bit < extended_format::SignificandBits; ++bit) {
        quotient <<= 1;
        if (remainder >= divisor) {
            quotient |= 1;
            remainder -= divisor;
        }
        remainder <<= 1;
    }
    // `remainder` is now twice what is left: compare it with the divisor
    // to round to nearest, ties to even.
    if (remainder > divisor || (remainder == divisor && (quotient & 1))) {
        if (++quotient == 0) {
            quotient = extended_format::IntegerBit;
            ++k;
        }
    }
    return {Kind::Regular, false, k + 1, quotient};
}

constexpr Extended Extended::Infinity() { return {Kind::Infinite, false, 0, extended_format::IntegerBit}; }

constexpr Extended Extended::NaN()
{
    return {Kind::NaN, false, 0, extended_format::IntegerBit | (extended_format::IntegerBit >> 1)};
}

constexpr Extended Extended::FromBits(ExtendedBits bits)
{
    using namespace extended_format;
    if (bits.exponent == SpecialExponent) {
        const bool infinite = bits.significand == IntegerBit;
        return {infinite ? Kind::Infinite : Kind::NaN, bits.negative, 0, bits.significand};
    }
    if (bits.significand == 0)
        return {Kind::Zero, bits.negative, 0, 0};
    // Subnormal values keep the exponent of the smallest normal one.
    const int shift = std::countl_zero(bits.significand);
    const int exponent = bits.exponent == 0 ? SmallestNormalExponent : bits.exponent - ExponentBias + 1;
    return {Kind::Regular, bits.negative, exponent - shift, bits.significand << shift};
}

constexpr ExtendedBits Extended::ToBits() const
{
    using namespace extended_format;
    switch (kind_) {
    case Kind::Zero: return {negative_, 0, 0};
    case Kind::Infinite:
    case Kind::NaN: return {negative_, SpecialExponent, significand_};
    case Kind::Regular: break;
    }
    if (exponent_ < SmallestNormalExponent)
        return {negative_, 0, significand_ >> (SmallestNormalExponent - exponent_)};
    return {negative_, static_cast<std::uint16_t>(exponent_ + ExponentBias - 1), significand_};
}

constexpr std::partial_ordering Extended::CompareMagnitude(Extended b) const
{
    if (kind_ != b.kind_)
        return kind_ <=> b.kind_; // zero < regular < infinite
    if (kind_ != Kind::Regular)
        return std::partial_ordering::equivalent;
    if (exponent_ != b.exponent_)
        return exponent_ <=> b.exponent_;
    return significand_ <=> b.significand_;
}

constexpr std::partial_ordering operator<=>(Extended a, Extended b)
{
    using Kind = Extended::Kind;
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN)
        return std::partial_ordering::unordered;
    if (a.kind_ == Kind::Zero && b.kind_ == Kind::Zero)
        return std::partial_ordering::equivalent;
    if (a.negative_ != b.negative_)
        return a.negative_ ? std::partial_ordering::less : std::partial_ordering::greater;
    return a.negative_ ? b.CompareMagnitude(a) : a.CompareMagnitude(b);
}

constexpr std::uint64_t RoundToInteger(Extended a)
{
    using Kind = Extended::Kind;
    constexpr int Bits = extended_format::SignificandBits;
    if (a.kind_ != Kind::Regular || a.exponent_ < 0)
        return 0;
    if (a.exponent_ >= Bits)
        return a.significand_;
    if (a.exponent_ == 0) // [1/2, 1): only one half is a tie, and 0 is even
        return a.significand_ > extended_format::IntegerBit ? 1 : 0;
    const int dropped = Bits - a.exponent_;
    const std::uint64_t whole = a.significand_ >> dropped;
    const std::uint64_t rest = a.significand_ & ((std::uint64_t{1} << dropped) - 1);
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    return whole + (rest > half || (rest == half && (whole & 1)) ? 1 : 0);
}

template <typename Compute>
auto Trapping(Compute&& compute)
{
    detail::ClearFaultFlags();
    auto result = compute();
    detail::ThrowIfFaulted();
    return result;
}

static_assert(ExtendedArithmetic<Extended>);

} // namespace TARVELLE_ARITHMETIC
} // namespace tarvelle
