#include "extended.h"

#include "arithmetic_fault.h"

namespace tarvelle {
inline namespace TARVELLE_ARITHMETIC {
namespace {

// The calculation is x87 arithmetic alone, so the x87 status word holds
// every fault it can raise.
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

// Reading an out-of-range decimal overflows the way an x87 operation would.
void Extended::RaiseOverflow()
{
    volatile long double huge = std::numeric_limits<long double>::max();
    huge = huge * 2;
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
    ThrowFirstRaised(status & InvalidFlag, status & DivisionByZeroFlag, status & OverflowFlag);
}

} // namespace detail
} // namespace TARVELLE_ARITHMETIC
} // namespace tarvelle
