#pragma once
// Extended values as the x86 processor's own long double, for checks that
// use the C library's arithmetic. x86 only: there long double is the same
// 80-bit format.

#include <bit>
#include <cfloat>
#include <cstdint>

#include "extended_format.h"

static_assert(LDBL_MANT_DIG == 64, "long double must be the x87 80-bit format");

namespace native {

struct Layout {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::uint8_t padding[sizeof(long double) - 10];
};

constexpr std::uint16_t SignBit = 0x8000;

inline long double FromBits(tarvelle::ExtendedBits b)
{
    return std::bit_cast<long double>(
        Layout{b.significand, static_cast<std::uint16_t>(b.exponent | (b.negative ? SignBit : 0)), {}});
}

inline tarvelle::ExtendedBits ToBits(long double x)
{
    const auto layout = std::bit_cast<Layout>(x);
    return {(layout.signAndExponent & SignBit) != 0, static_cast<std::uint16_t>(layout.signAndExponent & ~SignBit),
            layout.significand};
}

} // namespace native
