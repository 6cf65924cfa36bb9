#include "arithmetic_fault.h"

#include <cfenv>

namespace tarvelle {
namespace {

const char* MessageOf(ArithmeticFault::Kind kind)
{
    switch (kind) {
    case ArithmeticFault::Kind::DivisionByZero: return "Floating point division by zero";
    case ArithmeticFault::Kind::InvalidOperation: return "Invalid floating point operation";
    case ArithmeticFault::Kind::Overflow: return "Floating point overflow";
    }
    return "Floating point error";
}

} // namespace

ArithmeticFault::ArithmeticFault(Kind kind)
    : std::runtime_error(MessageOf(kind)), kind_(kind)
{
}

namespace detail {

void ClearFaultFlags() noexcept
{
    std::feclearexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
    asm volatile("" : : : "memory");
}

void ThrowIfFaulted()
{
    asm volatile("" : : : "memory");
    const int raised = std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
    // An invalid operation (0/0) would also look like a division; report it as
    // what it is, the way the processor's own trap order does.
    if (raised & FE_INVALID)
        throw ArithmeticFault(ArithmeticFault::Kind::InvalidOperation);
    if (raised & FE_DIVBYZERO)
        throw ArithmeticFault(ArithmeticFault::Kind::DivisionByZero);
    if (raised & FE_OVERFLOW)
        throw ArithmeticFault(ArithmeticFault::Kind::Overflow);
}

} // namespace detail
} // namespace tarvelle
