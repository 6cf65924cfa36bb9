#pragma once
// The 80-bit extended format itself, apart from any arithmetic on it: shared
// by every build of the calculation and by the tests that compare them.

#include <cstdint>

namespace tarvelle {

// The fields of a value in the x87 memory layout: sign, exponent biased by
// 16383 (0 for zero and subnormal values, 32767 for infinities and NaN), and
// the significand with its integer bit.
struct ExtendedBits {
    bool negative = false;
    std::uint16_t exponent = 0;
    std::uint64_t significand = 0;
    bool operator==(const ExtendedBits&) const = default;
};

namespace extended_format {
inline constexpr int SignificandBits = 64;
inline constexpr int ExponentBias = 16383;
inline constexpr std::uint16_t SpecialExponent = 0x7FFF;
inline constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
// The exponent, in the form significand / 2^64 · 2^exponent, of the smallest
// normal value 2^-16382; subnormal values lie below it.
inline constexpr int SmallestNormalExponent = 1 - ExponentBias + 1;
} // namespace extended_format

} // namespace tarvelle
