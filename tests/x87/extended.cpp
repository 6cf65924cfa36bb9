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

// The control word's precision field, and its setting for a 64-bit significand.
constexpr unsigned short PrecisionControl = 0x0300;
constexpr unsigned short FullPrecision = 0x0300;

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

void UseFullPrecision() noexcept
{
    unsigned short control;
    asm volatile("fnstcw %0" : "=m"(control));
    if ((control & PrecisionControl) != FullPrecision) {
        control = static_cast<unsigned short>((control & ~PrecisionControl) | FullPrecision);
        asm volatile("fldcw %0" : : "m"(control) : "memory");
    }
}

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
