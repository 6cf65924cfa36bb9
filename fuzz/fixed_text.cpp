// FixedText on every finite extended value, at the window's width of 8 with 3
// and with 2 decimals: the text must have the window's form, be what the x87
// build of itself writes, and reading it back must give the value to within
// the rounding the text allows.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "arithmetic_fault.h"
#include "fixed_form.h"
#include "native.h"
#include "number_text.h"
#include "outcomes.h"

namespace {

constexpr int Width = 8;

[[noreturn]] void Fail(const char* what, long double x, int decimals, const std::string& text)
{
    std::fprintf(stderr, "fixed_text: %s: %.21Lg with %d decimals gave \"%s\"\n", what, x, decimals, text.c_str());
    std::abort();
}

// The x87 80-bit pattern in the first 10 bytes, when it is a value the
// processor's arithmetic can produce: zero, denormal or normal. Infinities,
// NaNs, and the unnormals and pseudo-denormals that have the explicit integer
// bit wrong for their exponent, are not.
bool ExtendedValue(const std::uint8_t* data, long double& x)
{
    std::uint64_t mantissa;
    std::uint16_t signAndExponent;
    std::memcpy(&mantissa, data, sizeof mantissa);
    std::memcpy(&signAndExponent, data + sizeof mantissa, sizeof signAndExponent);
    const unsigned exponent = signAndExponent & 0x7FFF;
    const bool integerBit = mantissa >> 63;
    if (exponent == 0x7FFF || integerBit != (exponent != 0))
        return false;
    x = 0;
    std::memcpy(&x, data, 10);
    return std::isfinite(x);
}

// The largest power of ten not above `a` (> 0), as a decimal exponent.
int DecimalExponent(long double a)
{
    int e = static_cast<int>(std::floor(std::log10(a)));
    while (e < std::numeric_limits<long double>::max_exponent10 && std::pow(10.0L, e + 1) <= a)
        ++e;
    while (std::pow(10.0L, e) > a)
        --e;
    return e;
}

void Check(long double x, int decimals)
{
    const auto bits = native::ToBits(x);
    const std::string text = tarvelle::FixedText(tarvelle::Extended::FromBits(bits), Width, decimals);
    if (text != tarvelle::x87::Probe.FixedText(bits, Width, decimals))
        Fail("not what the x87 build writes", x, decimals, text);
    if (!fuzz::IsFixedForm(text, Width, decimals))
        Fail("not in fixed form", x, decimals, text);
    if ((text.find('-') != std::string::npos) != std::signbit(x))
        Fail("the sign does not match", x, decimals, text);

    tarvelle::ParsedNumber back{};
    try {
        back = tarvelle::ParseNumber(text);
    } catch (const tarvelle::ArithmeticFault&) {
        // Only the largest values round up past the extended range on their
        // 18 digits.
        if (std::fabs(x) < std::numeric_limits<long double>::max() * (1 - 1e-17L))
            Fail("reads back as an overflow", x, decimals, text);
        return;
    }
    if (back.errorPosition != 0)
        Fail("does not read back as a number", x, decimals, text);

    // The text is x rounded half away from zero at the last decimal, after
    // its 18 significant digits (counted from the units for |x| < 1) were
    // rounded. Both roundings show in the error, and a few units in the last
    // place of x for the scaling and the reading back.
    const long double a = std::fabs(x);
    const long double ulp = a > 0 ? std::nextafter(a, std::numeric_limits<long double>::infinity()) - a
                                  : std::numeric_limits<long double>::denorm_min();
    const int e = a >= 1 ? DecimalExponent(a) : 0;
    const int integerDigits = e + 1;
    const long double significantHalfUnit = 0.5L * std::pow(10.0L, e - 17);
    long double allowed = 4 * ulp;
    if (integerDigits + decimals <= 18) {
        // Every digit of the text is significant: half a unit of its last
        // decimal, and the first rounding where it sits further right.
        allowed += 0.5L * std::pow(10.0L, -decimals);
        if (integerDigits + decimals < 18)
            allowed += significantHalfUnit;
        else
            // Where the scaling leaves a value from 10 up, the digit string
            // has a 19th digit, rounded once there and again at the decimals.
            allowed += significantHalfUnit / 10;
    } else {
        // The digits past the 18th read as zeros.
        allowed += significantHalfUnit;
    }
    if (std::fabs(native::FromBits(back.value.ToBits()) - x) > allowed)
        Fail("reads back too far from the value", x, decimals, text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    long double x;
    if (size < 10 || !ExtendedValue(data, x))
        return 0;
    Check(x, 3);
    Check(x, 2);
    return 0;
}
