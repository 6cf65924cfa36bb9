#include "extended.h"

#include <mpfr.h>

#include <array>
#include <cstdlib>
#include <string>

#include "arithmetic_fault.h"

namespace tarvelle {
inline namespace TARVELLE_ARITHMETIC {

namespace {

constexpr mpfr_prec_t Precision = extended_format::SignificandBits;
constexpr int LimbCount = extended_format::SignificandBits / GMP_NUMB_BITS;
static_assert(LimbCount * GMP_NUMB_BITS == extended_format::SignificandBits);

// The exponent range of the format in MPFR's terms, where a significand lies
// in [1/2, 1): the smallest subnormal value is 2^-16445 = 1/2 · 2^-16444 and
// the largest finite one just below 2^16384.
constexpr mpfr_exp_t SmallestExponent = -16444;
constexpr mpfr_exp_t LargestExponent = 16384;

constexpr mpfr_flags_t FaultFlags = MPFR_FLAGS_NAN | MPFR_FLAGS_DIVBY0 | MPFR_FLAGS_OVERFLOW;

// MPFR keeps its exponent range per thread: each thread that computes sets
// the format's range before its first operation, and no other code in the
// program uses MPFR to change it. Asking MPFR for its range before every
// operation would cost more than the operation.
thread_local bool extendedRangeSet = false;

void UseExtendedRange()
{
    if (extendedRangeSet)
        return;
    mpfr_set_emin(SmallestExponent);
    mpfr_set_emax(LargestExponent);
    extendedRangeSet = true;
}

} // namespace

// An Extended seen by MPFR, on the stack: no operation touches the heap.
struct ExtendedParts {
    class View {
    public:
        View() { mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, Precision, limbs_.data()); }

        explicit View(const Extended& x)
        {
            StoreSignificand(x.significand_);
            const int sign = x.negative_ ? -1 : 1;
            mpfr_custom_init_set(value_, sign * KindOf(x.kind_), x.exponent_, Precision, limbs_.data());
        }

        mpfr_ptr operator*() { return value_; }

        // The value after an operation that rounded with `ternary`, rounded
        // again where it fell among the subnormal values, which hold fewer
        // bits; the ternary keeps that second rounding from rounding twice.
        // (A value that rounds up to the smallest normal one lands exactly
        // on it and needs nothing more.)
        Extended Rounded(int ternary)
        {
            if (mpfr_regular_p(value_) && mpfr_custom_get_exp(value_) < extended_format::SmallestNormalExponent)
                mpfr_subnormalize(value_, ternary, MPFR_RNDN);
            const bool negative = mpfr_signbit(value_) != 0;
            switch (std::abs(mpfr_custom_get_kind(value_))) {
            case MPFR_ZERO_KIND: return {Extended::Kind::Zero, negative, 0, 0};
            case MPFR_INF_KIND: return {Extended::Kind::Infinite, negative, 0, extended_format::IntegerBit};
            case MPFR_REGULAR_KIND:
                return {Extended::Kind::Regular, negative, static_cast<std::int32_t>(mpfr_custom_get_exp(value_)),
                        LoadSignificand()};
            default: return Extended::NaN();
            }
        }

    private:
        static int KindOf(Extended::Kind kind)
        {
            switch (kind) {
            case Extended::Kind::Zero: return MPFR_ZERO_KIND;
            case Extended::Kind::Regular: return MPFR_REGULAR_KIND;
            case Extended::Kind::Infinite: return MPFR_INF_KIND;
            case Extended::Kind::NaN: break;
            }
            return MPFR_NAN_KIND;
        }

        // Least significant limb first, as GMP keeps them.
        void StoreSignificand(std::uint64_t significand)
        {
            if constexpr (LimbCount == 1) {
                limbs_[0] = significand;
            } else {
                for (mp_limb_t& limb : limbs_) {
                    limb = static_cast<mp_limb_t>(significand);
                    significand >>= GMP_NUMB_BITS;
                }
            }
        }

        std::uint64_t LoadSignificand() const
        {
            if constexpr (LimbCount == 1) {
                return limbs_[0];
            } else {
                std::uint64_t significand = 0;
                for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb)
                    significand = (significand << GMP_NUMB_BITS) | *limb;
                return significand;
            }
        }

        std::array<mp_limb_t, LimbCount> limbs_{};
        mpfr_t value_;
    };

    using Operation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

    static Extended Apply(Operation operation, Extended a, Extended b)
    {
        // MPFR would flag a NaN operand as an invalid operation; the x87
        // passes a quiet NaN through without a word.
        if (IsNan(a))
            return a;
        if (IsNan(b))
            return b;
        UseExtendedRange();
        View x(a), y(b), result;
        return result.Rounded(operation(*result, *x, *y, MPFR_RNDN));
    }

    static Extended FromText(const char* text)
    {
        UseExtendedRange();
        View result;
        return result.Rounded(mpfr_strtofr(*result, text, nullptr, 10, MPFR_RNDN));
    }
};

Extended operator+(Extended a, Extended b) { return ExtendedParts::Apply(mpfr_add, a, b); }
Extended operator-(Extended a, Extended b) { return ExtendedParts::Apply(mpfr_sub, a, b); }
Extended operator*(Extended a, Extended b) { return ExtendedParts::Apply(mpfr_mul, a, b); }
Extended operator/(Extended a, Extended b) { return ExtendedParts::Apply(mpfr_div, a, b); }

Extended Extended::Decimal(std::string_view digits, std::int64_t exponent)
{
    const std::string text = std::string(digits) + "e" + std::to_string(exponent);
    return ExtendedParts::FromText(text.c_str());
}

namespace detail {

void ClearFaultFlags() noexcept { mpfr_flags_clear(FaultFlags); }

void ThrowIfFaulted()
{
    const mpfr_flags_t raised = mpfr_flags_test(FaultFlags);
    ThrowFirstRaised(raised & MPFR_FLAGS_NAN, raised & MPFR_FLAGS_DIVBY0, raised & MPFR_FLAGS_OVERFLOW);
}

} // namespace detail
} // namespace TARVELLE_ARITHMETIC
} // namespace tarvelle
