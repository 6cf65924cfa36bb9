// One Calculate as the main window performs it, over the program's
// arithmetic and, on x86-64, over the processor's own x87 unit for
// comparison.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "calculate_command.h"
#include "number_text.h"
#include "outcomes.h"
#include "preferred_values.h"

namespace {

using namespace tarvelle;

// What the command sees of the window on the typed range 0 … 100,
// three-wire with linearization: each text it writes is kept, as an edit
// keeps it, and nothing more.
class TypedRangeView final : public CalculateView {
public:
    std::string Text(Edit edit) const override { return texts_[static_cast<std::size_t>(edit)]; }
    void Write(Edit edit, const std::string& text) override { texts_[static_cast<std::size_t>(edit)] = text; }
    void Warn(std::string_view) override {}
    bool ThreeWire() const override { return true; }
    bool Linearization() const override { return true; }

    void Type(std::string tmin, std::string tmax)
    {
        texts_[static_cast<std::size_t>(Edit::Tmin)] = std::move(tmin);
        texts_[static_cast<std::size_t>(Edit::Tmax)] = std::move(tmax);
    }

private:
    std::array<std::string, static_cast<std::size_t>(Edit::Lin2Err) + 1> texts_;
};

// The command itself: the temperatures read, the design, three picks with
// their deviations and the thirteen texts it writes.
void RunCalculateCommand(benchmark::State& state)
{
    TypedRangeView view;
    for (auto _ : state) {
        view.Type("0", "100");
        benchmark::DoNotOptimize(RunCalculate(view));
    }
}
BENCHMARK(RunCalculateCommand)->Repetitions(9)->ReportAggregatesOnly(true);

// The whole command on the typed texts "0" and "100", as the probes run it,
// recording every write in order.
void Calculate(benchmark::State& state, const outcomes::Probe& probe)
{
    const outcomes::Case typed{"0", "100", true, true};
    for (auto _ : state)
        benchmark::DoNotOptimize(probe.Calculate(typed));
}
BENCHMARK_CAPTURE(Calculate, Extended, tarvelle::mpfr::Probe)->Repetitions(9)->ReportAggregatesOnly(true);
#ifdef TARVELLE_X87_REFERENCE
BENCHMARK_CAPTURE(Calculate, native_x87, tarvelle::x87::Probe)->Repetitions(9)->ReportAggregatesOnly(true);
#endif

void Nearest(benchmark::State& state)
{
    Extended x = 32929;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(NearestPreferred(x));
    }
}
BENCHMARK(Nearest);

void Text(benchmark::State& state)
{
    Extended x = Extended::Ratio(13850042, 100000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(FixedText(x, 8, 3));
    }
}
BENCHMARK(Text);

void Multiply(benchmark::State& state)
{
    Extended x = Extended::Ratio(13850042, 100000), y = Extended::Ratio(1, 3);
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(x * y);
    }
}
BENCHMARK(Multiply);

} // namespace
