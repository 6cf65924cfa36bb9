#include "pt100.h"

namespace tarvelle {
inline namespace TARVELLE_ARITHMETIC {
namespace {

// The Callendar-Van Dusen coefficients of IPTS-68, which give
// R(100 °C) = 138.500 ohms; not those of IEC 60751 (3.9083E-3, -5.775E-7,
// -4.183E-12: 138.5055 ohms). Every result the program shows, and the
// outcomes the tests hold, come from these: "correcting" them to the newer
// standard would change every figure.
constexpr Extended R0 = 100;                                           // ohms at 0 °C
constexpr Extended A = Extended::Ratio(390802, 100'000'000);           // 0.00390802 1/°C
constexpr Extended B = Extended::Ratio(580195, 1'000'000'000'000);     // 5.80195E-7 1/°C², subtracted
constexpr Extended C = Extended::Ratio(42735, 10'000'000'000'000'000); // 4.2735E-12 1/°C⁴, below 0 °C only, subtracted

} // namespace

Extended Pt100Resistance(Extended T)
{
    const Extended q = A * T + 1 - B * T * T;
    if (T >= 0)
        return q * R0;
    return (q - (T - 100) * C * T * T * T) * R0;
}

} // namespace TARVELLE_ARITHMETIC
} // namespace tarvelle
