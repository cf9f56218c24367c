/*
 * Converts doubles to unsigned amounts and divides signed integers, sorting out the inputs that
 * plain C++ leaves undefined before the cast or operator runs.
 */
#include "engine/math/Numeric.h"

#include <cmath>
#include <limits>

namespace engine {

std::uint64_t ToAmount(double value) {
    // NaN fails every comparison below and would otherwise reach the final cast.
    if (std::isnan(value)) return 0;
    if (value >= 18446744073709551616.0) return std::numeric_limits<std::uint64_t>::max();
    if (value >= 0) return static_cast<std::uint64_t>(value);
    if (value <= -9223372036854775808.0) return static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::min());
    // -1.5 becomes -1, then 2^64 - 1.
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
}

namespace {

template <class T>
T Mod(T a, T b) {
    if (b == 0) throw DivideByZeroError();
    // The minimum value % -1 overflows, though the remainder by -1 is mathematically 0.
    if (b == -1) return 0;
    return a % b;
}

}  // namespace

std::int32_t CheckedDiv(std::int32_t a, std::int32_t b) {
    if (b == 0) throw DivideByZeroError();
    if (b == -1) return WrapNeg(a);
    return a / b;
}
std::int32_t CheckedMod(std::int32_t a, std::int32_t b) { return Mod(a, b); }
std::int64_t CheckedDiv(std::int64_t a, std::int64_t b) {
    if (b == 0) throw DivideByZeroError();
    if (b == -1) return WrapSub(std::int64_t{0}, a);
    return a / b;
}
std::int64_t CheckedMod(std::int64_t a, std::int64_t b) { return Mod(a, b); }

}  // namespace engine
