#pragma once

#include <string>
#include <string_view>

#include "arithmetic.h"

namespace tarvelle {
inline namespace TARVELLE_ARITHMETIC {

// The edits the Calculate command reads and writes, in the order it writes
// the results.
enum class Edit {
    Tmin,
    Tmax,
    Pt100_min,
    Pt100_max,
    Rgain,
    Rlin1,
    Rlin2,
    RgainE96,
    Rlin1E96,
    Rlin2E96,
    GainErr,
    Lin1Err,
    Lin2Err,
};
// How many edits there are: Lin2Err is the last.
inline constexpr int EditCount = static_cast<int>(Edit::Lin2Err) + 1;

inline constexpr std::string_view InvalidTminWarning = "Invalid 'Tminimum' input value !";
inline constexpr std::string_view InvalidTmaxWarning = "Invalid 'Tmaximum' input value !";
inline constexpr std::string_view OrderWarning = "'Tminimum' must be less then 'Tmaximum' !";
inline constexpr std::string_view TooNarrowWarning = "Temperature range too narrow for a resistor design !";

// What the command sees of the window. Writes happen one at a time in the
// command's order, so a window may react to each before the next.
class CalculateView {
public:
    virtual ~CalculateView() = default;
    virtual std::string Text(Edit edit) const = 0;
    virtual void Write(Edit edit, const std::string& text) = 0;
    virtual void Warn(std::string_view message) = 0;
    virtual bool ThreeWire() const = 0;
    virtual bool Linearization() const = 0;
};

// Reads the range, refuses bad input with one warning, and writes every
// result. True when the results are complete; false after a warning.
// ArithmeticFault passes through, leaving what was already written.
bool RunCalculate(CalculateView& view);

} // namespace TARVELLE_ARITHMETIC
} // namespace tarvelle
