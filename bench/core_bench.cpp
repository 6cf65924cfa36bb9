// One Calculate as the main window performs it, over the program's
// arithmetic and, on x86-64, over the processor's own x87 unit for
// comparison.
#include <benchmark/benchmark.h>

#include <string>

#include "number_text.h"
#include "outcomes.h"
#include "preferred_values.h"
#include "resistor_design.h"

namespace {

using namespace tarvelle;

// The design, three picks with their deviations and the thirteen texts it
// shows, without reading the temperatures.
void FullCalculation(benchmark::State& state)
{
    const Extended tmin = 0, tmax = 100;
    for (auto _ : state) {
        const ResistorDesign d = DesignResistors({tmin, tmax, Wiring::ThreeWire, true});
        const Extended gainPick = PreferredValues[NearestPreferred(d.Rgain)];
        const Extended lin1Pick = PreferredValues[NearestPreferred(d.Rlin1)];
        const Extended lin2Pick = PreferredValues[NearestPreferred(d.Rlin2)];
        const std::string texts[] = {
            FixedText(tmin, 8, 3),
            FixedText(tmax, 8, 3),
            FixedText(d.Rmin, 8, 3),
            FixedText(d.Rmax, 8, 3),
            FixedText(d.Rgain, 8, 3),
            FixedText(d.Rlin1 / 1000, 8, 3),
            FixedText(d.Rlin2 / 1000, 8, 3),
            FixedText(gainPick, 8, 3),
            FixedText(lin1Pick / 1000, 8, 3),
            FixedText(lin2Pick / 1000, 8, 3),
            FixedText(DeviationPercent(d.Rgain, gainPick), 8, 2),
            FixedText(DeviationPercent(d.Rlin1, lin1Pick), 8, 2),
            FixedText(DeviationPercent(d.Rlin2, lin2Pick), 8, 2),
        };
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(FullCalculation)->Repetitions(9)->ReportAggregatesOnly(true);

// The whole command on the typed texts "0" and "100", as the window runs it.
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
