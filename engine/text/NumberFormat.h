#pragma once
// Numbers to text with the familiar numeric format strings.
//
// Standard formats (a letter and an optional precision): G/g (general; without a precision the
// shortest text that reads back to the same value), R/r (same as G), F/f (fixed decimals, default
// 2), N/n (fixed with group separators, default 2), E/e (scientific, default 6), D/d and X/x
// (integers only: minimum digits, hexadecimal). F, N, E and G with a precision round the exact
// binary value half to even.
//
// Custom formats: '0' and '#' digit placeholders, '.', ',' (grouping between placeholders, or
// divide by 1000 right before the point or the end), '%', quoted literals, '\' escapes and up to
// three ';' sections (positive; negative; zero). A double is first rounded to 15 significant
// digits and a float to 7, then half away from zero at the format's last place, so 14.45 with
// "0.#" gives "14.5". Negative floating values keep their sign even when they round to zero
// ("-0"); integers never print "-0". Exponent placeholders (E0) are not supported.
//
// Without a format, a double prints the shortest round-trip digits in fixed notation while the
// decimal exponent is in [-5, 17), otherwise as "1E+20" / "1E-05"; a float likewise with 9.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Errors.h"
#include "engine/text/Culture.h"

namespace engine {

// A malformed or unsupported format string, or a format item that names a missing argument.
struct FormatError : EngineError {
    using EngineError::EngineError;
};

std::string FormatDouble(double value, std::string_view format, const Culture& culture);
std::string FormatSingle(float value, std::string_view format, const Culture& culture);
// `bits` is the width of the original type (8 to 64), used by X for negative values.
std::string FormatSigned(std::int64_t value, int bits, std::string_view format, const Culture& culture);
std::string FormatUnsigned(std::uint64_t value, std::string_view format, const Culture& culture);

inline std::string ToString(double value, std::string_view format = {}, const Culture& culture = Culture::Current()) {
    return FormatDouble(value, format, culture);
}
inline std::string ToString(float value, std::string_view format = {}, const Culture& culture = Culture::Current()) {
    return FormatSingle(value, format, culture);
}
template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string ToString(T value, std::string_view format = {}, const Culture& culture = Culture::Current()) {
    if constexpr (std::is_signed_v<T>)
        return FormatSigned(static_cast<std::int64_t>(value), static_cast<int>(sizeof(T) * 8), format, culture);
    else
        return FormatUnsigned(static_cast<std::uint64_t>(value), format, culture);
}
inline std::string ToString(bool value) { return value ? "True" : "False"; }

}  // namespace engine
