// One Calculate as the main window performs it: the design, three picks with
// their deviations and the thirteen texts it shows.
#include <benchmark/benchmark.h>

#include <string>

#include "number_text.h"
#include "preferred_values.h"
#include "resistor_design.h"

namespace {

using namespace tarvelle;

void FullCalculation(benchmark::State& state)
{
    const long double tmin = 0, tmax = 100;
    for (auto _ : state) {
        const ResistorDesign d = DesignResistors({tmin, tmax, Wiring::ThreeWire, true});
        const long double gainPick = PreferredValues[NearestPreferred(d.Rgain)];
        const long double lin1Pick = PreferredValues[NearestPreferred(d.Rlin1)];
        const long double lin2Pick = PreferredValues[NearestPreferred(d.Rlin2)];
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

void Nearest(benchmark::State& state)
{
    long double x = 32929;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(NearestPreferred(x));
    }
}
BENCHMARK(Nearest);

void Text(benchmark::State& state)
{
    long double x = 138.50042L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(FixedText(x, 8, 3));
    }
}
BENCHMARK(Text);

} // namespace
