#pragma once

#include <stdexcept>

#include "arithmetic.h"

namespace tarvelle {
inline namespace TARVELLE_ARITHMETIC {

// The three floating-point faults the calculation treats as fatal for one
// command. Underflow and inexact results are part of normal arithmetic and are
// never reported.
class ArithmeticFault : public std::runtime_error {
public:
    enum class Kind { DivisionByZero, InvalidOperation, Overflow };

    explicit ArithmeticFault(Kind kind);

    Kind kind() const noexcept { return kind_; }

private:
    Kind kind_;
};

// Throws the fault among those raised that a floating-point unit reports
// first: an invalid operation (0/0 also divides by zero), then a division
// by zero, then an overflow.
void ThrowFirstRaised(bool invalidOperation, bool divisionByZero, bool overflow);

} // namespace TARVELLE_ARITHMETIC
} // namespace tarvelle
