// The whole Calculate command on two typed texts of up to 8 characters (the
// edits' limit), under each wiring and linearization choice. Every run must
// end in exactly one of: one of the four warnings, an arithmetic fault while
// reading a temperature, or success with every result written in the
// window's form; and show exactly what the same command computed by the x87
// unit shows.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "arithmetic_fault.h"
#include "calculate_command.h"
#include "fixed_form.h"
#include "number_text.h"
#include "outcomes.h"
#include "resistor_design.h"

namespace {

using tarvelle::Edit;
using tarvelle::Extended;

constexpr std::size_t EditCount = 13;
constexpr std::size_t TemperatureLength = 8;
// What the result edits hold before the command, so a row the command leaves
// alone is recognised.
constexpr std::string_view Untouched = "untouched";

struct Case {
    std::string tmin;
    std::string tmax;
    bool threeWire;
    bool linearization;
};

[[noreturn]] void Fail(const char* what, const Case& c)
{
    std::fprintf(stderr, "calculate: %s for Tmin \"%s\", Tmax \"%s\", %s wire, linearization %s\n", what,
                 c.tmin.c_str(), c.tmax.c_str(), c.threeWire ? "three" : "two", c.linearization ? "on" : "off");
    std::abort();
}

class RecordingView final : public tarvelle::CalculateView {
public:
    explicit RecordingView(const Case& c) : case_(c)
    {
        texts_.fill(std::string(Untouched));
        texts_[static_cast<std::size_t>(Edit::Tmin)] = c.tmin;
        texts_[static_cast<std::size_t>(Edit::Tmax)] = c.tmax;
    }

    std::string Text(Edit edit) const override { return texts_[static_cast<std::size_t>(edit)]; }
    void Write(Edit edit, const std::string& text) override
    {
        if (!warnings.empty())
            Fail("a write after the warning", case_);
        texts_[static_cast<std::size_t>(edit)] = text;
        writes.push_back(edit);
    }
    void Warn(std::string_view message) override { warnings.emplace_back(message); }
    bool ThreeWire() const override { return case_.threeWire; }
    bool Linearization() const override { return case_.linearization; }

    // What the run showed, as the x87 build's probe reports it; each edit is
    // written once at most.
    outcomes::Outcome Shown(std::string fault) const
    {
        outcomes::Outcome shown{{}, warnings.empty() ? std::string() : warnings.front(), std::move(fault)};
        for (Edit edit : writes)
            shown.writes.emplace_back(static_cast<int>(edit), Text(edit));
        return shown;
    }

    std::vector<Edit> writes;
    std::vector<std::string> warnings;

private:
    const Case& case_;
    std::array<std::string, EditCount> texts_;
};

// The edits a run writes, in order, up to the point where it stops.
std::vector<Edit> WritesOfSuccess(const Case& c)
{
    std::vector<Edit> edits;
    for (std::size_t i = 0; i <= static_cast<std::size_t>(Edit::GainErr); ++i)
        edits.push_back(static_cast<Edit>(i));
    if (c.linearization)
        edits.push_back(Edit::Lin1Err);
    if (c.linearization && c.threeWire)
        edits.push_back(Edit::Lin2Err);
    return edits;
}

// The temperatures the sensor model covers, in °C.
constexpr Extended LowestTemperature = -241;
constexpr Extended HighestTemperature = Extended::Ratio(999'999, 1000);

// The typed temperature, when the window must take it: a whole number
// within the sensor's range.
std::optional<Extended> Temperature(const std::string& text)
{
    const tarvelle::ParsedNumber t = tarvelle::ParseNumber(text);
    if (t.errorPosition != 0 || !(t.value >= LowestTemperature && t.value <= HighestTemperature))
        return std::nullopt;
    return t.value;
}

// The one warning the command must give for the typed range, if any.
std::optional<std::string_view> ExpectedWarning(const Case& c)
{
    const auto t1 = Temperature(c.tmin);
    if (!t1)
        return tarvelle::InvalidTminWarning;
    const auto t2 = Temperature(c.tmax);
    if (!t2)
        return tarvelle::InvalidTmaxWarning;
    if (!(*t1 < *t2))
        return tarvelle::OrderWarning;
    const tarvelle::DesignInput input{*t1, *t2, c.threeWire ? tarvelle::Wiring::ThreeWire : tarvelle::Wiring::TwoWire,
                                      c.linearization};
    if (!tarvelle::DesignIsMeaningful(input))
        return tarvelle::TooNarrowWarning;
    return std::nullopt;
}

bool Overflows(const std::string& text)
{
    try {
        tarvelle::ParseNumber(text);
        return false;
    } catch (const tarvelle::ArithmeticFault&) {
        return true;
    }
}

bool IsPercent(Edit edit) { return edit == Edit::GainErr || edit == Edit::Lin1Err || edit == Edit::Lin2Err; }

// A rewritten temperature: the 8-character form that reads back as itself,
// within half a thousandth of what was typed.
void CheckTemperature(const RecordingView& view, Edit edit, const std::string& typed, const Case& c)
{
    const std::string text = view.Text(edit);
    if (text.size() != TemperatureLength || !fuzz::IsFixedForm(text, TemperatureLength, 3))
        Fail("a temperature not rewritten in the 8-character form", c);
    const tarvelle::ParsedNumber back = tarvelle::ParseNumber(text);
    if (back.errorPosition != 0 || tarvelle::FixedText(back.value, TemperatureLength, 3) != text)
        Fail("a rewritten temperature that does not read back as itself", c);
    // A typed half-thousandth such as 900.9995 is held a hair to either side
    // of it, and rounds away from zero either way.
    const Extended HalfThousandth = Extended::Ratio(5, 10'000) + Extended::Ratio(1, 1'000'000'000'000'000);
    const Extended value = tarvelle::ParseNumber(typed).value;
    if (!(value - back.value <= HalfThousandth && back.value - value <= HalfThousandth))
        Fail("a rewritten temperature off by more than half a thousandth", c);
}

void Run(const Case& c)
{
    RecordingView view(c);
    std::optional<bool> complete;
    std::string fault;
    try {
        complete = tarvelle::RunCalculate(view);
    } catch (const tarvelle::ArithmeticFault& raised) {
        fault = raised.what();
        // A fault ends the command where it happened, with no warning. Only
        // reading a temperature too large for the extended range may fault:
        // a range the design accepts is one it computes without a fault.
        if (!view.warnings.empty())
            Fail("a warning and a fault", c);
        const std::size_t read = view.writes.size();
        if (read > 1 || !Overflows(read == 0 ? c.tmin : c.tmax))
            Fail("a fault past reading the temperatures", c);
    }

    const auto wrote = [&](std::size_t count) {
        const std::vector<Edit> order = WritesOfSuccess(c);
        return view.writes.size() == count && count <= order.size() &&
               std::equal(view.writes.begin(), view.writes.end(), order.begin());
    };
    if (!complete.has_value() && !wrote(view.writes.size()))
        Fail("a fault after writes out of order", c);
    if (complete.has_value()) {
        const std::optional<std::string_view> expected = ExpectedWarning(c);
        if (*complete ? expected.has_value()
                      : (!expected || view.warnings.size() != 1 || view.warnings.front() != *expected))
            Fail("not the warning the typed range calls for", c);
    }
    if (complete.has_value() && !*complete) {
        if (view.warnings.size() != 1)
            Fail("a refusal without exactly one warning", c);
        const std::string& warning = view.warnings.front();
        // Each refusal leaves the results as they were; only the temperatures
        // read before it are rewritten.
        if (warning == tarvelle::InvalidTminWarning) {
            if (!wrote(0))
                Fail("writes before the Tmin warning", c);
        } else if (warning == tarvelle::InvalidTmaxWarning) {
            if (!wrote(1))
                Fail("writes other than Tmin before the Tmax warning", c);
        } else if (warning == tarvelle::OrderWarning || warning == tarvelle::TooNarrowWarning) {
            if (!wrote(2))
                Fail("writes other than the temperatures before a range warning", c);
        } else {
            Fail("an unknown warning", c);
        }
    }
    if (complete.value_or(false)) {
        if (!view.warnings.empty())
            Fail("a warning on success", c);
        const std::vector<Edit> expected = WritesOfSuccess(c);
        if (!wrote(expected.size()))
            Fail("success without every result written once, in order", c);
        for (std::size_t i = 0; i < EditCount; ++i) {
            const Edit edit = static_cast<Edit>(i);
            const std::string text = view.Text(edit);
            const bool written = std::find(expected.begin(), expected.end(), edit) != expected.end();
            if (!written) {
                if (text != Untouched)
                    Fail("a result row that does not apply was changed", c);
            } else if (!fuzz::IsFixedForm(text, TemperatureLength, IsPercent(edit) ? 2 : 3)) {
                Fail("a result not in fixed form", c);
            }
        }
    }
    // Whatever the outcome, the temperatures written are well formed.
    if (view.writes.size() >= 1)
        CheckTemperature(view, Edit::Tmin, c.tmin, c);
    if (view.writes.size() >= 2)
        CheckTemperature(view, Edit::Tmax, c.tmax, c);

    if (view.Shown(fault) != tarvelle::x87::Probe.Calculate({c.tmin, c.tmax, c.threeWire, c.linearization}))
        Fail("not what the x87 unit shows", c);
}

} // namespace

// The first byte, modulo 9, is the length of Tmin (0 to 8 characters); up to
// 8 bytes after Tmin are Tmax.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const char* rest = reinterpret_cast<const char*>(data + 1);
    const std::size_t restSize = size - 1;
    const std::size_t tminLength = std::min<std::size_t>(data[0] % (TemperatureLength + 1), restSize);
    const std::size_t tmaxLength = std::min(restSize - tminLength, TemperatureLength);
    Case c{std::string(rest, tminLength), std::string(rest + tminLength, tmaxLength), true, true};
    for (const bool threeWire : {true, false}) {
        for (const bool linearization : {true, false}) {
            c.threeWire = threeWire;
            c.linearization = linearization;
            Run(c);
        }
    }
    return 0;
}
