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

namespace detail {
void ClearFaultFlags() noexcept;
// Throws ArithmeticFault if a fault flag has been raised since the last clear.
void ThrowIfFaulted();

// Makes the compiler materialise `value` before the flags are read, so the
// computation that produced it cannot drift past the test.
template <typename T>
inline void Settle(T& value) noexcept
{
    asm volatile("" : "+m"(value) : : "memory");
}
} // namespace detail

// Runs `compute` with fresh fault flags and throws the first fault it raised,
// so a fault is reported at the step where it happens.
template <typename Compute>
auto Trapping(Compute&& compute)
{
    detail::ClearFaultFlags();
    auto result = compute();
    detail::Settle(result);
    detail::ThrowIfFaulted();
    return result;
}

} // namespace tarvelle
