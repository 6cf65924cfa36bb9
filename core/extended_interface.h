#pragma once
// What the calculation asks of its number type. Each arithmetic's
// extended.h checks its `Extended` against it, so the program's type and the
// tests' x87 reference cannot drift apart unnoticed.

#include <compare>
#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "extended_format.h"

namespace tarvelle {

// Kept as written: clang-format 14 breaks requires-expressions apart.
// clang-format off
template <typename X>
concept ExtendedArithmetic =
    // Plain values, copied freely and without cost; any int converts exactly.
    std::semiregular<X> && std::is_trivially_copyable_v<X> && std::convertible_to<int, X> &&
    requires(X a, X b, X& target, std::uint64_t n, int twoExponent, std::string_view digits, std::int64_t exponent,
             ExtendedBits bits) {
        { X::Integer(n, twoExponent) } -> std::same_as<X>;
        { X::Integer(n) } -> std::same_as<X>;
        { X::Ratio(n, n) } -> std::same_as<X>;
        { X::Decimal(digits, exponent) } -> std::same_as<X>;
        { X::Infinity() } -> std::same_as<X>;
        { X::NaN() } -> std::same_as<X>;
        { X::FromBits(bits) } -> std::same_as<X>;
        { a.ToBits() } -> std::same_as<ExtendedBits>;

        { a + b } -> std::same_as<X>;
        { a - b } -> std::same_as<X>;
        { a * b } -> std::same_as<X>;
        { a / b } -> std::same_as<X>;
        { -a } -> std::same_as<X>;
        { target += b } -> std::same_as<X&>;
        { target -= b } -> std::same_as<X&>;
        { target *= b } -> std::same_as<X&>;
        { target /= b } -> std::same_as<X&>;

        // NaN is unordered, so the order is partial.
        { a == b } -> std::same_as<bool>;
        { a <=> b } -> std::same_as<std::partial_ordering>;

        { Abs(a) } -> std::same_as<X>;
        { SignBit(a) } -> std::same_as<bool>;
        { IsNan(a) } -> std::same_as<bool>;
        { IsInf(a) } -> std::same_as<bool>;
        { ILogB(a) } -> std::same_as<int>;
        { RoundToInteger(a) } -> std::same_as<std::uint64_t>;

        // Faults raise sticky flags; Trapping turns the first into an
        // ArithmeticFault and passes the result on.
        { Trapping([] { return X(1) / X(3); }) } -> std::same_as<X>;
    };
// clang-format on

} // namespace tarvelle
