#include "pt100.h"

namespace tarvelle {
inline namespace TARVELLE_ARITHMETIC {
namespace {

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
