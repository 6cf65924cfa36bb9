#pragma once
// Compile-time construction of the preferred-value table; included by
// preferred_values.cpp only, where the table is built.

#include <algorithm>
#include <array>
#include <cstdint>

#include "preferred_values.h"

namespace tarvelle {
inline namespace TARVELLE_ARITHMETIC {
namespace series {

// Mantissas in hundredths of the decade's first value (100 = 1.00).
inline constexpr std::array<int, 24> E24{100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300,
                                         330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910};

inline constexpr std::array<int, 96> E96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143, 147, 150, 154, 158,
    162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255,
    261, 267, 274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
    422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

// E96 joined by the E24 values it lacks, ascending: 114 mantissas.
constexpr std::array<int, 114> E96WithE24()
{
    std::array<int, 114> merged{};
    auto out = std::copy(E96.begin(), E96.end(), merged.begin());
    for (int m : E24)
        if (std::find(E96.begin(), E96.end(), m) == E96.end())
            *out++ = m;
    std::sort(merged.begin(), merged.end());
    return merged;
}

// The extended value nearest to mantissa · 10^(exponent10) / 100.
constexpr Extended Scaled(int mantissa, int exponent10)
{
    std::uint64_t power = 1;
    for (int i = 0; i < (exponent10 < 2 ? 2 - exponent10 : exponent10 - 2); ++i)
        power *= 10;
    const auto m = static_cast<std::uint64_t>(mantissa);
    return exponent10 >= 2 ? Extended::Integer(m * power) : Extended::Ratio(m, power);
}

} // namespace series

consteval PreferredTable::PreferredTable()
{
    int n = 0;
    auto decade = [&](auto mantissas, int exponent10, int from) {
        for (int m : mantissas)
            if (m >= from)
                values_[n++] = series::Scaled(m, exponent10);
    };
    decade(series::E24, -1, 220); // 0.22 … 0.91 Ω
    decade(series::E24, 0, 0);    // 1.0 … 9.1 Ω
    for (int exponent10 = 1; exponent10 <= 5; ++exponent10)
        decade(series::E96WithE24(), exponent10, 0); // 10 Ω … 976 kΩ
    decade(series::E24, 6, 0);                       // 1.0 … 9.1 MΩ
    values_[n++] = series::Scaled(100, 7);           // 10 MΩ
    if (n != Count)
        throw "preferred-value table must hold exactly 635 entries";
}

} // namespace TARVELLE_ARITHMETIC
} // namespace tarvelle
