/*
 * Turns raised floating-point fault flags into a single exception, whose kind selects the message
 * text.
 */
#include "arithmetic_fault.h"

namespace tarvelle {
inline namespace TARVELLE_ARITHMETIC {
namespace {

const char* MessageOf(ArithmeticFault::Kind kind)
{
    switch (kind) {
    case ArithmeticFault::Kind::DivisionByZero: return "Floating point division by zero";
    case ArithmeticFault::Kind::InvalidOperation: return "Invalid floating point operation";
    case ArithmeticFault::Kind::Overflow: return "Floating point overflow";
    }
    // Reached only by a value outside the enumerators, so the function still returns a usable
    // text.
    return "Floating point error";
}

} // namespace

ArithmeticFault::ArithmeticFault(Kind kind) : std::runtime_error(MessageOf(kind)), kind_(kind) {}

// Returns normally when no flag is set, which lets Trapping hand its result on.
void ThrowFirstRaised(bool invalidOperation, bool divisionByZero, bool overflow)
{
    if (invalidOperation)
        throw ArithmeticFault(ArithmeticFault::Kind::InvalidOperation);
    if (divisionByZero)
        throw ArithmeticFault(ArithmeticFault::Kind::DivisionByZero);
    if (overflow)
        throw ArithmeticFault(ArithmeticFault::Kind::Overflow);
}

} // namespace TARVELLE_ARITHMETIC
} // namespace tarvelle
