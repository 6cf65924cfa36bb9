#include "pt100.h"

namespace tarvelle {
namespace {

constexpr long double R0 = 100;             // ohms at 0 °C
constexpr long double A = 0.00390802L;      // 1/°C
constexpr long double B = 5.80195E-7L;      // 1/°C², subtracted
constexpr long double C = 4.2735E-12L;      // 1/°C⁴, below 0 °C only, subtracted

} // namespace

long double Pt100Resistance(long double T)
{
    const long double q = A * T + 1 - B * T * T;
    if (T >= 0)
        return q * R0;
    return (q - (T - 100) * C * T * T * T) * R0;
}

} // namespace tarvelle
