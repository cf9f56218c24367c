#pragma once
// Conversions and arithmetic that are defined for every input, where a bare C++ cast or
// operator would be undefined behaviour.
#include <cstdint>

#include "engine/core/Errors.h"

namespace engine {

// Integer division by zero; everything else in here is defined for every input.
struct DivideByZeroError : EngineError {
    DivideByZeroError() : EngineError("Attempted to divide by zero.") {}
};

// Truncates a double toward zero into an amount of money. Negative values go through a signed
// 64-bit conversion (their two's-complement bits become the amount), NaN gives 0, and 2^64 or
// more gives the largest amount. At or below -2^63 the signed conversion saturates, so the
// amount is the bits of INT64_MIN (2^63).
std::uint64_t ToAmount(double value);

// Two's-complement wrapping arithmetic on 32-bit ints, done in unsigned where it is defined.
constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapNeg(std::int32_t a) {
    return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(a));
}
constexpr std::int64_t WrapAdd(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
constexpr std::int64_t WrapSub(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
constexpr std::int64_t WrapMul(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

// Truncating division and remainder (remainder takes the dividend's sign). A zero divisor throws
// DivideByZeroError; INT32_MIN / -1 wraps to INT32_MIN and its remainder is 0.
std::int32_t CheckedDiv(std::int32_t a, std::int32_t b);
std::int32_t CheckedMod(std::int32_t a, std::int32_t b);
std::int64_t CheckedDiv(std::int64_t a, std::int64_t b);
std::int64_t CheckedMod(std::int64_t a, std::int64_t b);

// Shifts use only the low five bits of the count, so a count of 32 shifts by 0 and -1 by 31.
// ShiftRight is arithmetic (keeps the sign).
constexpr std::int32_t ShiftLeft(std::int32_t value, std::int32_t count) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) << (static_cast<std::uint32_t>(count) & 31u));
}
constexpr std::int32_t ShiftRight(std::int32_t value, std::int32_t count) {
    return value >> (static_cast<std::uint32_t>(count) & 31u);
}
constexpr std::uint32_t ShiftLeft(std::uint32_t value, std::int32_t count) {
    return value << (static_cast<std::uint32_t>(count) & 31u);
}
constexpr std::uint32_t ShiftRight(std::uint32_t value, std::int32_t count) {
    return value >> (static_cast<std::uint32_t>(count) & 31u);
}

// Clamp that is defined when lo > hi (std::clamp is not): v < lo gives lo, else v > hi gives hi.
// With an inverted range that is lo below lo and hi from lo up.
template <class T>
constexpr T SafeClamp(T value, T lo, T hi) {
    if (value < lo) return lo;
    if (hi < value) return hi;
    return value;
}

}  // namespace engine
