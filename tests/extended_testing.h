#pragma once
// Writing and reading extended values in the core's tests.

#include <ostream>
#include <string>
#include <string_view>

#include "extended.h"
#include "number_text.h"

namespace tarvelle {

// The extended value nearest to a decimal such as "-0.0025" or "1e-4940",
// read by MPFR, independently of the program's own ParseNumber.
inline Extended Dec(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    const std::size_t e = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, e);
    long long exponent = e == std::string_view::npos ? 0 : std::stoll(std::string(text.substr(e + 1)));
    std::string digits(mantissa);
    if (const std::size_t point = mantissa.find('.'); point != std::string_view::npos) {
        exponent -= static_cast<long long>(mantissa.size() - point - 1);
        digits.erase(point, 1);
    }
    const Extended magnitude = Extended::Decimal(digits, exponent);
    return negative ? -magnitude : magnitude;
}

constexpr Extended LargestExtended = Extended::FromBits({false, 0x7FFE, ~std::uint64_t{0}});
constexpr Extended SmallestSubnormal = Extended::FromBits({false, 0, 1});

// The neighbours of a finite, non-negative value.
inline Extended NextUp(Extended x)
{
    ExtendedBits b = x.ToBits();
    if (++b.significand == 0) {
        b.significand = std::uint64_t{1} << 63;
        ++b.exponent;
    } else if (b.exponent == 0 && b.significand == std::uint64_t{1} << 63) {
        b.exponent = 1; // the last subnormal step reaches the smallest normal value
    }
    return Extended::FromBits(b);
}

inline Extended NextDown(Extended x)
{
    ExtendedBits b = x.ToBits();
    if (b.exponent > 1 && b.significand == std::uint64_t{1} << 63) {
        b.significand = ~std::uint64_t{0};
        --b.exponent;
    } else if (b.exponent == 1 && b.significand == std::uint64_t{1} << 63) {
        b = {false, 0, (std::uint64_t{1} << 63) - 1};
    } else {
        --b.significand;
    }
    return Extended::FromBits(b);
}

inline void PrintTo(Extended x, std::ostream* os)
{
    const ExtendedBits b = x.ToBits();
    *os << FixedText(x, 0, 20) << " (" << (b.negative ? '-' : '+') << std::hex << b.exponent << ':' << b.significand
        << std::dec << ')';
}

} // namespace tarvelle
