/*
 * Computes the resistor values for a temperature range from the sensor's resistance at its two
 * ends and midpoint. Both public functions start from SensorPoints and share the divisor and gain
 * helpers, so the check tests the same quantities that the design divides by.
 */
#include "resistor_design.h"

#include "pt100.h"

namespace tarvelle {
inline namespace TARVELLE_ARITHMETIC {
namespace {

// The chip's linearization formulas work with a 1 kΩ reference.
constexpr Extended Kilohm = 1000;

ResistorDesign SensorPoints(const DesignInput& in)
{
    // Zeroed first, so Rlin1 and Rlin2 stay 0 unless DesignResistors fills them.
    ResistorDesign d{};
    d.Rmin = Pt100Resistance(in.Tmin);
    d.Rmax = Pt100Resistance(in.Tmax);
    d.Tmid = (in.Tmin + in.Tmax) / 2;
    d.Rmid = Pt100Resistance(d.Tmid);
    return d;
}

Extended SlopeDivisor(const ResistorDesign& d) { return d.Rmax - d.Rmid; }

Extended CurvatureDivisor(const ResistorDesign& d) { return (2 * d.Rmid - d.Rmax) - d.Rmin; }

Extended GainResistor(const ResistorDesign& d, const DesignInput& in)
{
    if (!in.linearization)
        return (d.Rmax - d.Rmin) * 2;
    if (in.wiring == Wiring::ThreeWire)
        return (d.Rmax - d.Rmin) * 2 * (d.Rmid - d.Rmin) / SlopeDivisor(d);
    return (2 * d.Rmid * (d.Rmax + d.Rmin) - 4 * d.Rmax * d.Rmin) / SlopeDivisor(d);
}

} // namespace

ResistorDesign DesignResistors(const DesignInput& input)
{
    return Trapping([&] {
        ResistorDesign d = SensorPoints(input);
        d.Rgain = GainResistor(d, input);
        if (input.linearization) {
            d.Rlin1 = (SlopeDivisor(d) * Kilohm / 2) / CurvatureDivisor(d);
            // Rlin2 equals Rlin1 times (1 + Rgain / 1 kΩ), so Rgain must be set first.
            if (HasRlin2(input.wiring, input.linearization))
                d.Rlin2 = ((d.Rgain / Kilohm + 1) * Kilohm * SlopeDivisor(d) / 2) / CurvatureDivisor(d);
        }
        return d;
    });
}

bool DesignIsMeaningful(const DesignInput& input)
{
    const ResistorDesign d = SensorPoints(input);
    if (!input.linearization)
        return d.Rmax > d.Rmin;
    // Both divisors are positive here, so the gain resistor cannot fault.
    return SlopeDivisor(d) > 0 && CurvatureDivisor(d) > 0 && GainResistor(d, input) > 0;
}

} // namespace TARVELLE_ARITHMETIC
} // namespace tarvelle
