#pragma once
// Composite formatting: "{index[,alignment][:format]}" items filled from the arguments, "{{" and
// "}}" for literal braces. Numbers use the numeric format strings of NumberFormat.h and the
// current culture; strings and bools ("True" / "False") ignore the item's format; enums print
// their member name when they declare names (EnumNames.h), else their value. A positive
// alignment pads on the left, a negative one on the right.
//
//     Format("{0:0.#}{1}", 12.25, "K")  -> "12.3K"
//     Format("{0:00}:{1:00}", 1, 5)     -> "01:05"
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/Culture.h"
#include "engine/text/EnumNames.h"
#include "engine/text/NumberFormat.h"

namespace engine {

// One argument of a format call. It refers to string arguments without copying them, so it
// lives only as long as the call.
class FormatArg {
public:
    FormatArg(bool v) : kind(Kind::Bool), b(v) {}
    FormatArg(char c) : kind(Kind::Text), owned(1, c) { text = owned; }
    FormatArg(const char* s) : kind(Kind::Text), text(s ? s : "") {}
    FormatArg(std::string_view s) : kind(Kind::Text), text(s) {}
    FormatArg(const std::string& s) : kind(Kind::Text), text(s) {}
    FormatArg(double v) : kind(Kind::Double), d(v) {}
    FormatArg(float v) : kind(Kind::Single), f(v) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T v) {
        if constexpr (std::is_signed_v<T>) {
            kind = Kind::Signed;
            i = v;
            bits = static_cast<int>(sizeof(T) * 8);
        } else {
            kind = Kind::Unsigned;
            u = v;
        }
    }
    template <class E>
        requires std::is_enum_v<E>
    FormatArg(E v) : kind(Kind::Text) {
        if constexpr (NamedEnum<E>)
            owned = ToString(v);
        else
            owned = std::to_string(static_cast<std::underlying_type_t<E>>(v) + 0);
        text = owned;
    }
    FormatArg(const FormatArg&) = delete;
    FormatArg& operator=(const FormatArg&) = delete;

    std::string ToText(std::string_view format, const Culture& culture) const;

private:
    enum class Kind { Bool, Text, Double, Single, Signed, Unsigned };
    Kind kind = Kind::Signed;
    bool b = false;
    double d = 0.0;
    float f = 0.0f;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    int bits = 64;
    std::string_view text;
    std::string owned;
};

// Throws FormatError for a malformed format or an index past the arguments.
std::string FormatWith(const Culture& culture, std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string FormatIn(const Culture& culture, std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatWith(culture, format, {});
    } else {
        const FormatArg values[] = {FormatArg(args)...};
        return FormatWith(culture, format, values);
    }
}

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatIn(Culture::Current(), format, args...);
}

}  // namespace engine
