#pragma once

#include <stdexcept>

namespace tarvelle {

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

} // namespace tarvelle
