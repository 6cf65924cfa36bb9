// Writes the table of expected outcomes that outcome_table_test checks on
// every processor: random and corner-case calculations, each with what the
// x87 reference build showed. Run on x86-64 only when the cases change:
//
//   build/tests/generate_outcome_table > tests/data/x87_outcomes.tsv
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "cases.h"
#include "outcomes.h"

int main(int argc, char** argv)
{
    const long count = argc > 1 ? std::atol(argv[1]) : 20000;
    std::mt19937_64 random(20261214);
    std::vector<outcomes::Case> cases = outcomes::CornerCases();
    while (static_cast<long>(cases.size()) < count)
        cases.push_back(outcomes::RandomCase(random));
    for (const outcomes::Case& c : cases)
        std::printf("%s\n", outcomes::TableLine(c, tarvelle::x87::Probe.Calculate(c)).c_str());
    return 0;
}
