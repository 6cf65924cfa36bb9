// Built once with each arithmetic: the same calls, seen as plain data.
#include "outcomes.h"

#include "arithmetic_fault.h"
#include "calculate_command.h"
#include "extended.h"
#include "number_text.h"

namespace tarvelle {
inline namespace TARVELLE_ARITHMETIC {
namespace {

class RecordingView final : public CalculateView {
public:
    explicit RecordingView(const outcomes::Case& c) : case_(c) {}

    // Searches newest first, so an edit written twice reads back its latest text. Before any
    // write, Tmin and Tmax give the typed texts and other edits are empty.
    std::string Text(Edit edit) const override
    {
        for (auto write = outcome.writes.rbegin(); write != outcome.writes.rend(); ++write)
            if (write->first == static_cast<int>(edit))
                return write->second;
        return edit == Edit::Tmin ? case_.tmin : edit == Edit::Tmax ? case_.tmax : std::string();
    }
    void Write(Edit edit, const std::string& text) override
    {
        outcome.writes.emplace_back(static_cast<int>(edit), text);
    }
    void Warn(std::string_view message) override { outcome.warning = message; }
    bool ThreeWire() const override { return case_.threeWire; }
    bool Linearization() const override { return case_.linearization; }

    outcomes::Outcome outcome;

private:
    // Held by reference, so the case must outlive the view; Calculate keeps its view local to one
    // call.
    const outcomes::Case& case_;
};

// A NaN carries no sign or payload the program could show.
constexpr outcomes::Bits TheNaN{false, 0x7FFF, 0xC000'0000'0000'0000};

// Folds NaNs into one pattern, because results are compared member by member and payload bits
// would count as a difference.
outcomes::Bits BitsOf(Extended x) { return IsNan(x) ? TheNaN : x.ToBits(); }

outcomes::Outcome Calculate(const outcomes::Case& c)
{
    // Declared outside the try so that writes made before a fault stay in the outcome beside its
    // message.
    RecordingView view(c);
    try {
        RunCalculate(view);
    } catch (const ArithmeticFault& fault) {
        view.outcome.fault = fault.what();
    }
    return view.outcome;
}

Extended Apply(outcomes::Operation operation, Extended a, Extended b)
{
    switch (operation) {
    case outcomes::Operation::Add: return a + b;
    case outcomes::Operation::Subtract: return a - b;
    case outcomes::Operation::Multiply: return a * b;
    case outcomes::Operation::Divide: break;
    }
    return a / b;
}

outcomes::Result Operate(outcomes::Operation operation, outcomes::Bits a, outcomes::Bits b)
{
    // Assigned inside the lambda, so if Trapping throws after the operation has returned, the
    // handler can still report the computed value.
    Extended result;
    try {
        return {
            BitsOf(Trapping([&] { return result = Apply(operation, Extended::FromBits(a), Extended::FromBits(b)); })),
            {}};
    } catch (const ArithmeticFault& fault) {
        return {BitsOf(result), fault.what()};
    }
}

std::string Text(outcomes::Bits value, int width, int decimals)
{
    return FixedText(Extended::FromBits(value), width, decimals);
}

outcomes::Parsed Parse(std::string_view text)
{
    try {
        const ParsedNumber n = ParseNumber(text);
        return {n.errorPosition, {BitsOf(n.value), {}}};
    } catch (const ArithmeticFault& fault) {
        // Position and value are defaults here; the non-empty fault text is what tells this apart
        // from a parsed zero.
        return {0, {{}, fault.what()}};
    }
}

} // namespace

// The initializers follow the member order of outcomes::Probe.
const outcomes::Probe Probe{Calculate, Operate, Text, Parse};

} // namespace TARVELLE_ARITHMETIC
} // namespace tarvelle
