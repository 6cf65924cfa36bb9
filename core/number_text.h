#pragma once

#include <string>
#include <string_view>

#include "extended.h"

namespace tarvelle {
inline namespace TARVELLE_ARITHMETIC {

struct ParsedNumber {
    // 0 when the whole text is a number; otherwise the 1-based position of the
    // first character that cannot continue it, or the text's length + 1 when
    // the text ends where a character is still required.
    int errorPosition;
    Extended value;
};

// Reads `text` as: leading blanks, an optional sign, digits with an optional
// "." and optional exponent. Always "." as the decimal separator. Throws
// ArithmeticFault (overflow) for a finite exponent that still exceeds the
// extended range, such as 1E5000.
ParsedNumber ParseNumber(std::string_view text);

// `value` right-aligned in at least `width` characters with `decimals` digits
// after the point. The value first becomes a string of decimal digits: one
// of 10 or more is scaled by powers of ten to between 1 and 16 and taken to
// 17 places after the point there (18 or 19 significant digits); one below
// 10 is taken to 17 places as it is, so below 1 it keeps fewer significant
// digits. That string is rounded half away from zero to `decimals` places.
std::string FixedText(Extended value, int width, int decimals);

} // namespace TARVELLE_ARITHMETIC
} // namespace tarvelle
