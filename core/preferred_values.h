#pragma once

#include <array>

#include "extended.h"

namespace tarvelle {
inline namespace TARVELLE_ARITHMETIC {

// The standard resistor values offered for a designed resistor: the E24 and
// E96 series of IEC 60063 merged, 0.22 Ω … 10 MΩ, strictly ascending. Indexed
// from 1, as the picks are numbered.
class PreferredTable {
public:
    static constexpr int Count = 635;

    constexpr Extended operator[](int index) const { return values_[index - 1]; }

    constexpr const Extended* begin() const { return values_.data(); }
    constexpr const Extended* end() const { return values_.data() + Count; }

    // Builds the table at compile time (preferred_values_table.h); only
    // preferred_values.cpp, which holds the one table, includes the builder.
    consteval PreferredTable();

private:
    std::array<Extended, Count> values_{};
};

extern const PreferredTable PreferredValues;

// Index (1 … 635) of the entry nearest to `x` ohms. A tie goes to the smaller
// value; a value farther than 10 MΩ from every entry, or not a number, gives
// the largest entry.
int NearestPreferred(Extended x);

// How far `pick` lies from `exact`, in percent of `exact`. Throws
// ArithmeticFault for an exact value of 0.
Extended DeviationPercent(Extended exact, Extended pick);

} // namespace TARVELLE_ARITHMETIC
} // namespace tarvelle
