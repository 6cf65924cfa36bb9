// ParseNumber on any bytes: it must classify every text, give a number (never
// NaN) for what it accepts, agree with the C library on what that number is,
// read it as the x87 build of itself does, and not care about leading blanks.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "arithmetic_fault.h"
#include "native.h"
#include "number_text.h"
#include "outcomes.h"

namespace {

using tarvelle::ArithmeticFault;
using tarvelle::Extended;
using tarvelle::ParsedNumber;

[[noreturn]] void Fail(const char* what, std::string_view text)
{
    std::fprintf(stderr, "parse_number: %s for \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

// The parse, or nothing where it reported an overflow; any other exception
// escapes and counts as a crash.
std::optional<ParsedNumber> Parse(std::string_view text)
{
    try {
        return tarvelle::ParseNumber(text);
    } catch (const ArithmeticFault& fault) {
        if (fault.kind() != ArithmeticFault::Kind::Overflow)
            Fail("a fault other than overflow", text);
        return std::nullopt;
    }
}

bool SameNumber(Extended a, Extended b) { return a == b && SignBit(a) == SignBit(b); }

long double Native(Extended x) { return native::FromBits(x.ToBits()); }

// The decimal exponent p of an accepted text read as M · 10^p with M an
// integer (the digits without the point), or nothing when the mantissa has
// no digit: "." and "e5" are read as zero on purpose, where the C library
// reads nothing.
std::optional<std::int64_t> DecimalExponent(std::string_view text)
{
    std::size_t i = text.find_first_not_of(' ');
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool digit = false;
    std::int64_t fractionDigits = 0;
    bool fraction = false;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            fraction = true;
            continue;
        }
        digit = true;
        fractionDigits += fraction;
    }
    if (!digit)
        return std::nullopt;
    std::int64_t exponent = 0;
    if (i < text.size()) {
        const bool negative = text[++i] == '-';
        if (text[i] == '+' || text[i] == '-')
            ++i;
        // Far past either limit, the exact size no longer matters.
        for (; i < text.size(); ++i)
            exponent = std::min<std::int64_t>(exponent * 10 + (text[i] - '0'), 1'000'000'000'000);
        if (negative)
            exponent = -exponent;
    }
    return exponent - fractionDigits;
}

// From these decimal exponents on the parser takes the number as infinite or
// as zero without computing it, whatever the digits.
constexpr std::int64_t InfiniteFrom = 5120;
constexpr std::int64_t ZeroFrom = -5120;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<ParsedNumber> n = Parse(text);

    if (n) {
        if (n->errorPosition < 0 || static_cast<std::size_t>(n->errorPosition) > size + 1)
            Fail("a refusal position outside the text", text);
        if (n->errorPosition == 0 && IsNan(n->value))
            Fail("NaN accepted as a number", text);
    }

    // A blank in front changes nothing but the refusal position.
    const std::string padded = " " + std::string(text);
    const std::optional<ParsedNumber> p = Parse(padded);
    if (n.has_value() != p.has_value())
        Fail("a leading blank changed whether it overflows", text);
    if (n && (p->errorPosition != (n->errorPosition == 0 ? 0 : n->errorPosition + 1) ||
              (n->errorPosition == 0 && !SameNumber(p->value, n->value))))
        Fail("a leading blank changed the outcome", text);

    // An accepted number is the extended value nearest to it, as strtold
    // rounds, but past the exponent limits; an overflow is reported only for
    // a number beyond the range.
    const std::optional<std::int64_t> exponent = (!n || n->errorPosition == 0) ? DecimalExponent(text) : std::nullopt;
    if (exponent) {
        const bool negative = text.find('-') < text.find_first_of("eE");
        if (*exponent >= InfiniteFrom) {
            if (!n || !IsInf(n->value) || SignBit(n->value) != negative)
                Fail("not infinity past the exponent limit", text);
        } else if (*exponent <= ZeroFrom) {
            if (!n || n->value != 0 || SignBit(n->value) != negative)
                Fail("not zero past the exponent limit", text);
        } else {
            const std::string terminated(text);
            const long double nearest = std::strtold(terminated.c_str(), nullptr);
            if (!n && !std::isinf(nearest))
                Fail("overflow reported for a number within range", text);
            if (n && !(Native(n->value) == nearest && SignBit(n->value) == std::signbit(nearest)))
                Fail("not the nearest extended value", text);
        }
    }

    if (tarvelle::mpfr::Probe.ParseNumber(text) != tarvelle::x87::Probe.ParseNumber(text))
        Fail("not what the x87 build reads", text);
    return 0;
}
