#include "preferred_values.h"

#include <algorithm>

#include "preferred_values_table.h"

namespace tarvelle {
inline namespace TARVELLE_ARITHMETIC {
namespace {

// No entry is this far from a value it is picked for; it starts the search.
constexpr Extended SearchStartDistance = 10'000'000;

} // namespace

constinit const PreferredTable PreferredValues{};

int NearestPreferred(Extended x)
{
    // Distances to the ascending entries fall up to the first entry not below x
    // and rise after it, so only that entry and the one before can be nearest.
    // Trying those two in index order with the strict rule gives what trying
    // every entry does: a tie goes to the lower index, and a value 10 MΩ or
    // more from both (or not a number) keeps the last entry.
    const auto firstNotBelow = std::lower_bound(PreferredValues.begin(), PreferredValues.end(), x);
    const int below = static_cast<int>(firstNotBelow - PreferredValues.begin()); // index of the entry before
    Extended best = SearchStartDistance;
    int result = PreferredTable::Count;
    for (int i = std::max(below, 1); i <= std::min(below + 1, PreferredTable::Count); ++i) {
        const Extended d = Abs(PreferredValues[i] - x);
        if (best > d) {
            best = d;
            result = i;
        }
    }
    return result;
}

Extended DeviationPercent(Extended exact, Extended pick)
{
    return Trapping([=] { return Abs(pick - exact) / exact * 100; });
}

} // namespace TARVELLE_ARITHMETIC
} // namespace tarvelle
