/*
 * Runs one calculation against a view: it reads and checks two temperatures, designs the
 * resistors, picks a preferred value for each and writes everything back as text. The first check
 * that fails warns once and ends the command with false, so the result fields change only after
 * every check has passed. No state is kept here between runs; what carries over is the text the
 * view holds.
 */
#include "calculate_command.h"

#include <optional>

#include "number_text.h"
#include "preferred_values.h"
#include "resistor_design.h"

namespace tarvelle {
inline namespace TARVELLE_ARITHMETIC {
namespace {

constexpr Extended LowestTemperature = -241;                            // °C
constexpr Extended HighestTemperature = Extended::Ratio(999'999, 1000); // °C
constexpr Extended OhmsPerKilohm = 1000;

constexpr int TextWidth = 8;
constexpr int ValueDecimals = 3;
constexpr int PercentDecimals = 2;

std::string ValueText(Extended value) { return FixedText(value, TextWidth, ValueDecimals); }
std::string PercentText(Extended value) { return FixedText(value, TextWidth, PercentDecimals); }

// The temperature in `edit`, rewritten in fixed form; nothing when refused.
std::optional<Extended> ReadTemperature(CalculateView& view, Edit edit, std::string_view warning)
{
    const ParsedNumber t = ParseNumber(view.Text(edit));
    // A nonzero errorPosition marks text that did not parse. The limits themselves are accepted,
    // so -241 passes.
    if (t.errorPosition != 0 || t.value < LowestTemperature || t.value > HighestTemperature) {
        view.Warn(warning);
        return std::nullopt;
    }
    // The edit shows three decimals, while the caller goes on with the value as parsed.
    view.Write(edit, ValueText(t.value));
    return t.value;
}

} // namespace

bool RunCalculate(CalculateView& view)
{
    const auto t1 = ReadTemperature(view, Edit::Tmin, InvalidTminWarning);
    if (!t1)
        return false;
    // The minimum is already rewritten by now and stays so if the maximum is refused.
    const auto t2 = ReadTemperature(view, Edit::Tmax, InvalidTmaxWarning);
    if (!t2)
        return false;
    // Equal temperatures are refused too: 100 and 100 span no range.
    if (*t1 >= *t2) {
        view.Warn(OrderWarning);
        return false;
    }

    const Wiring wiring = view.ThreeWire() ? Wiring::ThreeWire : Wiring::TwoWire;
    const bool linearization = view.Linearization();
    const DesignInput input{*t1, *t2, wiring, linearization};
    if (!DesignIsMeaningful(input)) {
        view.Warn(TooNarrowWarning);
        return false;
    }
    const ResistorDesign d = DesignResistors(input);
    // NearestPreferred yields an index into PreferredValues, not a resistance.
    const Extended gainPick = PreferredValues[NearestPreferred(d.Rgain)];
    const Extended lin1Pick = PreferredValues[NearestPreferred(d.Rlin1)];
    const Extended lin2Pick = PreferredValues[NearestPreferred(d.Rlin2)];

    view.Write(Edit::Pt100_min, ValueText(d.Rmin));
    view.Write(Edit::Pt100_max, ValueText(d.Rmax));
    view.Write(Edit::Rgain, ValueText(d.Rgain));
    // The design is in ohms and only the text is in kilohms: 32929 is written as 32.929. The
    // deviations below compare the undivided values.
    view.Write(Edit::Rlin1, ValueText(d.Rlin1 / OhmsPerKilohm));
    view.Write(Edit::Rlin2, ValueText(d.Rlin2 / OhmsPerKilohm));
    view.Write(Edit::RgainE96, ValueText(gainPick));
    view.Write(Edit::Rlin1E96, ValueText(lin1Pick / OhmsPerKilohm));
    view.Write(Edit::Rlin2E96, ValueText(lin2Pick / OhmsPerKilohm));
    view.Write(Edit::GainErr, PercentText(DeviationPercent(d.Rgain, gainPick)));
    // A deviation row that does not apply keeps its earlier text.
    if (linearization)
        view.Write(Edit::Lin1Err, PercentText(DeviationPercent(d.Rlin1, lin1Pick)));
    if (HasRlin2(wiring, linearization))
        view.Write(Edit::Lin2Err, PercentText(DeviationPercent(d.Rlin2, lin2Pick)));
    return true;
}

} // namespace TARVELLE_ARITHMETIC
} // namespace tarvelle
