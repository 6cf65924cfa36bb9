#pragma once

#include "extended.h"

namespace tarvelle {
inline namespace TARVELLE_ARITHMETIC {

enum class Wiring { ThreeWire, TwoWire };

// Whether the circuit has the second linearization resistor: only the
// three-wire circuit with linearization has it. The design, the Calculate
// command, the window's rows and the printed report all ask here.
constexpr bool HasRlin2(Wiring wiring, bool linearization) { return linearization && wiring == Wiring::ThreeWire; }

// Temperatures in °C. The caller guarantees -241 <= Tmin < Tmax <= 999.999.
struct DesignInput {
    Extended Tmin;
    Extended Tmax;
    Wiring wiring;
    bool linearization;
};

// Resistances in ohms. Rlin1 and Rlin2 are 0 when the circuit has no such
// resistor: Rlin1 without linearization, Rlin2 where HasRlin2 says so.
struct ResistorDesign {
    Extended Rmin;
    Extended Rmax;
    Extended Tmid;
    Extended Rmid;
    Extended Rgain;
    Extended Rlin1;
    Extended Rlin2;
};

// Gain and linearization resistors of the XTR105 transmitter for the range.
// Throws ArithmeticFault where the range is too narrow for the arithmetic
// (see DesignIsMeaningful).
ResistorDesign DesignResistors(const DesignInput& input);

// False when the range is so narrow that the design's divisors, or the gain
// resistor it gives, are not positive in extended arithmetic: the result would
// be a fault or meaningless negative resistors.
bool DesignIsMeaningful(const DesignInput& input);

} // namespace TARVELLE_ARITHMETIC
} // namespace tarvelle
