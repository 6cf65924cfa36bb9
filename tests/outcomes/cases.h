#pragma once
// The cases both arithmetics are run on: random ones drawn the same way for
// the side-by-side comparison and the table of expected outcomes, the corners
// worth trying on purpose, and the table's line format.

#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "outcomes.h"

namespace outcomes {

// A typed range, most often a valid one: anywhere from -241 to 999.999, from
// 1e-12 °C wide to the whole range, written the ways a user or a spreadsheet
// might write it (fixed, exponent, long mantissas, blanks and signs), with
// now and then a bound, a misspelling or a number out of range; and one of
// the four option sets.
Case RandomCase(std::mt19937_64& random);

// Ranges and texts at the edges: the bounds, zero widths, signed zeros,
// numbers beyond the extended range, and widths down to where the design
// stops making sense.
std::vector<Case> CornerCases();

// One line of the table: the case and what it showed, tab-separated; and
// the case a line holds.
std::string TableLine(const Case& c, const Outcome& outcome);
std::optional<Case> CaseOfTableLine(const std::string& line);

} // namespace outcomes
