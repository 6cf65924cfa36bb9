#pragma once
// The reference arithmetic: `Extended` as the x86 processor's own x87 unit
// computes it, with the interface of the program's MPFR-backed type
// (ExtendedArithmetic, core/extended_interface.h). The tests build the
// calculation over both and require the same outcome.

#include <cmath>
#include <compare>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "arithmetic.h"
#include "extended_format.h"
#include "extended_interface.h"
#include "native.h"

namespace tarvelle {
inline namespace TARVELLE_ARITHMETIC {

namespace detail {
// The x87 unit rounds every sum, difference, product and quotient to the
// precision its control word sets. Linux starts each thread at 64 bits;
// Windows may start one at 53, where the unit computes as a double does and
// would no longer be the reference. Sets 64 bits where it is not.
void UseFullPrecision() noexcept;

// Makes the compiler materialise `value` before the flags are read, so the
// computation that produced it cannot drift past the test.
template <typename T>
inline void Settle(T& value) noexcept
{
    asm volatile("" : "+m"(value) : : "memory");
}
} // namespace detail

class Extended {
public:
    constexpr Extended() = default;
    constexpr Extended(int value) : value_(value) {}
    constexpr explicit Extended(long double value) : value_(value) {}

    static constexpr Extended Integer(std::uint64_t n, int twoExponent = 0)
    {
        if (!std::is_constant_evaluated())
            detail::UseFullPrecision();
        long double value = n;
        for (; twoExponent > 0; --twoExponent)
            value *= 2;
        for (; twoExponent < 0; ++twoExponent)
            value /= 2;
        return Extended(value);
    }
    static constexpr Extended Ratio(std::uint64_t numerator, std::uint64_t denominator)
    {
        if (!std::is_constant_evaluated())
            detail::UseFullPrecision();
        return Extended(static_cast<long double>(numerator) / static_cast<long double>(denominator));
    }
    static Extended Decimal(std::string_view digits, std::int64_t exponent)
    {
        const std::string text = std::string(digits) + "e" + std::to_string(exponent);
        const long double value = std::strtold(text.c_str(), nullptr);
        if (std::isinf(value))
            RaiseOverflow();
        return Extended(value);
    }
    static constexpr Extended Infinity() { return Extended(std::numeric_limits<long double>::infinity()); }
    static constexpr Extended NaN() { return Extended(std::numeric_limits<long double>::quiet_NaN()); }

    static Extended FromBits(ExtendedBits bits) { return Extended(native::FromBits(bits)); }
    ExtendedBits ToBits() const { return native::ToBits(value_); }

    friend Extended operator+(Extended a, Extended b) { return AtFullPrecision(a, b, std::plus<>()); }
    friend Extended operator-(Extended a, Extended b) { return AtFullPrecision(a, b, std::minus<>()); }
    friend Extended operator*(Extended a, Extended b) { return AtFullPrecision(a, b, std::multiplies<>()); }
    friend Extended operator/(Extended a, Extended b) { return AtFullPrecision(a, b, std::divides<>()); }
    friend constexpr Extended operator-(Extended a) { return Extended(-a.value_); }
    Extended& operator+=(Extended b) { return *this = *this + b; }
    Extended& operator-=(Extended b) { return *this = *this - b; }
    Extended& operator*=(Extended b) { return *this = *this * b; }
    Extended& operator/=(Extended b) { return *this = *this / b; }

    friend constexpr bool operator==(Extended a, Extended b) { return a.value_ == b.value_; }
    friend constexpr std::partial_ordering operator<=>(Extended a, Extended b) { return a.value_ <=> b.value_; }

    friend Extended Abs(Extended a) { return Extended(std::fabs(a.value_)); }
    friend bool SignBit(Extended a) { return std::signbit(a.value_); }
    friend bool IsNan(Extended a) { return std::isnan(a.value_); }
    friend bool IsInf(Extended a) { return std::isinf(a.value_); }
    friend int ILogB(Extended a) { return std::ilogb(a.value_); }
    friend std::uint64_t RoundToInteger(Extended a) { return static_cast<std::uint64_t>(std::rint(a.value_)); }

private:
    static void RaiseOverflow();

    // The operands are settled after the precision is set, so the operation
    // cannot be computed before it.
    template <typename Operation>
    static Extended AtFullPrecision(Extended a, Extended b, Operation operation) noexcept
    {
        detail::UseFullPrecision();
        detail::Settle(a.value_);
        detail::Settle(b.value_);
        return Extended(operation(a.value_, b.value_));
    }

    long double value_ = 0;
};

namespace detail {
void ClearFaultFlags() noexcept;
void ThrowIfFaulted();
} // namespace detail

// As the program's Trapping (core/mpfr/extended.h), and like it not to be
// nested: the x87 status word is one for the whole thread.
template <typename Compute>
auto Trapping(Compute&& compute)
{
    detail::ClearFaultFlags();
    auto result = compute();
    detail::Settle(result);
    detail::ThrowIfFaulted();
    return result;
}

static_assert(ExtendedArithmetic<Extended>);

} // namespace TARVELLE_ARITHMETIC
} // namespace tarvelle
