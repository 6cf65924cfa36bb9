#include "number_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <limits>

#include "arithmetic_fault.h"

namespace tarvelle {
inline namespace TARVELLE_ARITHMETIC {
namespace {

// Decimal exponents from which a typed number is taken as infinite or as zero
// without computing it.
constexpr std::int64_t InfiniteFromExponent = 5120;
constexpr std::int64_t ZeroFromExponent = -5120;
// Larger exponents all give the same outcome; saturating here keeps the sum
// in range for any text.
constexpr std::int64_t ExponentCeiling = 1'000'000'000'000;

// Powers of ten up to 10^27 (5^27 · 2^27, and 5^27 < 2^64) are exact in
// extended precision.
constexpr int LargestExactPower = 27;

constexpr std::array<Extended, LargestExactPower + 1> ExactPowersOfTen = [] {
    std::array<Extended, LargestExactPower + 1> powers{};
    std::uint64_t powerOfFive = 1;
    for (int k = 0; k <= LargestExactPower; ++k, powerOfFive *= 5)
        powers[k] = Extended::Integer(powerOfFive, k);
    return powers;
}();

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The extended value nearest to 10^k.
Extended PowerOfTen(int k)
{
    if (k <= LargestExactPower)
        return ExactPowersOfTen[k];
    return Extended::Decimal("1", k);
}

// The digits as an integer, when it is exact in extended precision.
std::optional<std::uint64_t> ExactInteger(std::string_view digits)
{
    constexpr std::uint64_t Largest = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t n = 0;
    for (char digit : digits) {
        const auto d = static_cast<std::uint64_t>(digit - '0');
        if (n > (Largest - d) / 10)
            return std::nullopt;
        n = n * 10 + d;
    }
    return n;
}

// The extended value nearest to M · 10^p, M given by its decimal digits: one
// multiplication or division by an exact power of ten where M is exact, a
// correctly rounded reading of the decimal otherwise.
Extended DecimalValue(std::string_view digits, std::int64_t p)
{
    if (p >= InfiniteFromExponent)
        return Extended::Infinity();
    const auto first = digits.find_first_not_of('0');
    if (p <= ZeroFromExponent || first == std::string_view::npos)
        return 0;
    digits.remove_prefix(first);
    const std::optional<std::uint64_t> M = ExactInteger(digits);
    Extended value;
    if (M && p >= 0 && p <= LargestExactPower)
        value = Extended::Integer(*M) * PowerOfTen(static_cast<int>(p));
    else if (M && p < 0 && p >= -LargestExactPower)
        value = Extended::Integer(*M) / PowerOfTen(static_cast<int>(-p));
    else
        value = Extended::Decimal(digits, p);
    if (IsInf(value))
        throw ArithmeticFault(ArithmeticFault::Kind::Overflow);
    return value;
}

} // namespace

ParsedNumber ParseNumber(std::string_view text)
{
    std::size_t i = 0;
    const auto at = [&](auto accepts) { return i < text.size() && accepts(text[i]); };
    const auto refusedHere = [&] { return ParsedNumber{static_cast<int>(i + 1), 0}; };

    while (at([](char c) { return c == ' '; }))
        ++i;
    const bool negative = at([](char c) { return c == '-'; });
    if (at([](char c) { return c == '+' || c == '-'; }))
        ++i;

    const std::size_t bodyStart = i;
    std::string digits;
    std::int64_t fractionDigits = 0;
    for (; at(IsDigit); ++i)
        digits += text[i];
    if (at([](char c) { return c == '.'; })) {
        for (++i; at(IsDigit); ++i, ++fractionDigits)
            digits += text[i];
    }
    std::int64_t exponent = 0;
    if (at([](char c) { return c == 'e' || c == 'E'; })) {
        ++i;
        const bool negativeExponent = at([](char c) { return c == '-'; });
        if (at([](char c) { return c == '+' || c == '-'; }))
            ++i;
        if (!at(IsDigit))
            return refusedHere();
        for (; at(IsDigit); ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), ExponentCeiling);
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i == bodyStart || i != text.size())
        return refusedHere();

    const Extended magnitude = DecimalValue(digits, exponent - fractionDigits);
    return {0, negative ? -magnitude : magnitude};
}

namespace {

constexpr int SignificantDigitCount = 18;
constexpr Extended DigitScale = Extended::Integer(100'000'000'000'000'000); // 10^(18 - 1)
constexpr std::uint64_t DigitLimit = 1'000'000'000'000'000'000;             // 10^18

// log10(2) in 16-bit fixed point, to estimate a decimal exponent from a binary one.
constexpr int Log10Of2Fixed = 19728;
constexpr int FixedOne = 65536;

// A magnitude's 18 significant decimal digits (19 when the scaled value
// reached 10) and how many of them stand before the point. Digits past the
// string read as "0".
struct SignificantDigits {
    std::array<char, SignificantDigitCount + 1> digits;
    int count;
    int integerDigits;

    char At(std::size_t i) const { return i < static_cast<std::size_t>(count) ? digits[i] : '0'; }
};

void WriteDigits(std::uint64_t n, char* first, int count)
{
    for (int i = count - 1; i >= 0; --i, n /= 10)
        first[i] = static_cast<char>('0' + n % 10);
}

SignificantDigits ToSignificantDigits(Extended a)
{
    int e = 0;
    if (a >= 10) {
        for (;;) {
            const int k = ILogB(a) * Log10Of2Fixed / FixedOne;
            if (k == 0)
                break;
            e += k;
            a /= PowerOfTen(k);
        }
    }
    SignificantDigits s{};
    const std::uint64_t D = RoundToInteger(a * DigitScale);
    if (D >= DigitLimit) {
        s.digits[0] = '1';
        WriteDigits(D - DigitLimit, s.digits.data() + 1, SignificantDigitCount);
        s.count = SignificantDigitCount + 1;
        s.integerDigits = e + 2;
    } else {
        WriteDigits(D, s.digits.data(), SignificantDigitCount);
        s.count = SignificantDigitCount;
        s.integerDigits = e + 1;
    }
    return s;
}

// The digits kept `decimals` places behind the point, rounded half away from
// zero on the digit string; `integerDigits` grows when the carry runs out.
std::string RoundedDigits(const SignificantDigits& s, int decimals, int& integerDigits)
{
    integerDigits = s.integerDigits;
    const std::size_t kept = static_cast<std::size_t>(integerDigits) + decimals;
    std::string digits(kept, '0');
    for (std::size_t i = 0; i < kept && i < static_cast<std::size_t>(s.count); ++i)
        digits[i] = s.digits[i];
    if (s.At(kept) >= '5') {
        auto i = digits.rbegin();
        for (; i != digits.rend() && *i == '9'; ++i)
            *i = '0';
        if (i == digits.rend()) {
            digits.insert(digits.begin(), '1');
            ++integerDigits;
        } else {
            ++*i;
        }
    }
    while (integerDigits > 1 && digits.front() == '0') {
        digits.erase(digits.begin());
        --integerDigits;
    }
    return digits;
}

std::string PaddedLeft(std::string text, int width)
{
    if (static_cast<int>(text.size()) < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

} // namespace

std::string FixedText(Extended value, int width, int decimals)
{
    const bool negative = SignBit(value);
    if (IsNan(value))
        return PaddedLeft("NAN", width);
    if (IsInf(value))
        return PaddedLeft(negative ? "-INF" : "INF", width);

    int integerDigits = 0;
    const std::string digits = RoundedDigits(ToSignificantDigits(Abs(value)), decimals, integerDigits);
    const std::size_t length = negative + digits.size() + (decimals > 0);
    std::string text(std::max<std::size_t>(length, width), ' ');
    auto out = text.end() - length;
    if (negative)
        *out++ = '-';
    out = std::copy_n(digits.begin(), integerDigits, out);
    if (decimals > 0) {
        *out++ = '.';
        std::copy(digits.begin() + integerDigits, digits.end(), out);
    }
    return text;
}

} // namespace TARVELLE_ARITHMETIC
} // namespace tarvelle
