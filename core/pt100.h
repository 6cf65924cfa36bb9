#pragma once

#include "extended.h"

namespace tarvelle {
inline namespace TARVELLE_ARITHMETIC {

// Resistance in ohms of a Pt-100 sensor at `T` degrees Celsius
// (Callendar-Van Dusen curve, IPTS-68 coefficients: see pt100.cpp). Defined for -241 <= T <= 999.999, where it is
// positive, strictly increasing and concave.
Extended Pt100Resistance(Extended T);

} // namespace TARVELLE_ARITHMETIC
} // namespace tarvelle
