#include "arithmetic_fault.h"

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

// The calculation is x87 arithmetic alone, so the x87 status word holds
// every fault it can raise. Reading it is cheap; clearing it is not, so it is
// cleared only when a fault flag is actually set (underflow and inexact
// results set theirs all the time and are ignored).
constexpr unsigned short InvalidFlag = 0x01;
constexpr unsigned short DivisionByZeroFlag = 0x04;
constexpr unsigned short OverflowFlag = 0x08;
constexpr unsigned short FaultFlags = InvalidFlag | DivisionByZeroFlag | OverflowFlag;

unsigned short X87Status() noexcept
{
    unsigned short status;
    asm volatile("fnstsw %0" : "=am"(status) : : "memory");
    return status;
}

} // namespace

ArithmeticFault::ArithmeticFault(Kind kind)
    : std::runtime_error(MessageOf(kind)), kind_(kind)
{
}

namespace detail {

void ClearFaultFlags() noexcept
{
    if (X87Status() & FaultFlags)
        asm volatile("fnclex" : : : "memory");
}

void ThrowIfFaulted()
{
    const unsigned short status = X87Status();
    // An invalid operation (0/0) would also look like a division; report it as
    // what it is, the way the processor's own trap order does.
    if (status & InvalidFlag)
        throw ArithmeticFault(ArithmeticFault::Kind::InvalidOperation);
    if (status & DivisionByZeroFlag)
        throw ArithmeticFault(ArithmeticFault::Kind::DivisionByZero);
    if (status & OverflowFlag)
        throw ArithmeticFault(ArithmeticFault::Kind::Overflow);
}

} // namespace detail
} // namespace tarvelle
