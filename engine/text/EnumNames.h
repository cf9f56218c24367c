#pragma once
// Member names of an enumeration, declared once beside it:
//
//     namespace lawn {
//     enum class TierId { None = 0, Tier1 = 1, Tier2 = 2 };
//     ENGINE_ENUM_NAMES(TierId, None, Tier1, Tier2)
//     }
//
// (ENGINE_ENUM_NAMES_IN_CLASS for an enum nested in a class, placed inside that class). The
// macro defines a function found by argument-dependent lookup, so it lives in the enum's own
// namespace. Then ToString(e) gives the member name (the decimal value for a value that is not a
// member), Parse / TryParse read names or decimal values back, and EnumMembers<E>() /
// EnumValues<E>() list the members in the order they were named.
#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/text/Ascii.h"

namespace engine {

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EngineEnumNames(static_cast<E*>(nullptr)); };

namespace detail {
template <NamedEnum E>
inline constexpr auto kEnumMembers = EngineEnumNames(static_cast<E*>(nullptr));
}  // namespace detail

template <NamedEnum E>
constexpr std::span<const EnumMember<E>> EnumMembers() {
    return detail::kEnumMembers<E>;
}

template <NamedEnum E>
constexpr auto EnumValues() {
    constexpr auto& members = detail::kEnumMembers<E>;
    std::array<E, members.size()> values{};
    for (std::size_t i = 0; i < members.size(); ++i) values[i] = members[i].value;
    return values;
}

template <NamedEnum E>
constexpr bool IsDefined(E value) {
    for (const auto& m : EnumMembers<E>())
        if (m.value == value) return true;
    return false;
}

// The name of the first member with this value; empty for a value that is not a member.
template <NamedEnum E>
constexpr std::string_view GetName(E value) {
    for (const auto& m : EnumMembers<E>())
        if (m.value == value) return m.name;
    return {};
}

template <NamedEnum E>
std::string ToString(E value) {
    std::string_view name = GetName(value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value) + 0);  // + 0 widens char types
}

// Accepts a member name (surrounding whitespace ignored) or a decimal value in the range of the
// underlying type, member or not.
template <NamedEnum E>
bool TryParse(std::string_view text, E& result, bool ignoreCase = false) {
    while (!text.empty() && IsAsciiWhitespace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsAsciiWhitespace(text.back())) text.remove_suffix(1);
    if (text.empty()) return false;
    if (IsAsciiDigit(text[0]) || text[0] == '-' || text[0] == '+') {
        using U = std::underlying_type_t<E>;
        std::conditional_t<std::is_signed_v<U>, long long, unsigned long long> v{};
        std::string_view digits = text[0] == '+' ? text.substr(1) : text;
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        if (ec != std::errc() || ptr != digits.data() + digits.size()) return false;
        if (!std::in_range<U>(v)) return false;
        result = static_cast<E>(static_cast<U>(v));
        return true;
    }
    for (const auto& m : EnumMembers<E>()) {
        if (ignoreCase ? AsciiEqualsIgnoreCase(m.name, text) : m.name == text) {
            result = m.value;
            return true;
        }
    }
    return false;
}

// Throws ArgumentError when the text is neither a member name nor a value.
template <NamedEnum E>
E Parse(std::string_view text, bool ignoreCase = false) {
    E result{};
    if (!TryParse(text, result, ignoreCase))
        throw ArgumentError("Requested value '" + std::string(text) + "' was not found.");
    return result;
}

}  // namespace engine

#define ENGINE_PP_PARENS ()
#define ENGINE_PP_EXPAND(...) ENGINE_PP_EXPAND4(ENGINE_PP_EXPAND4(ENGINE_PP_EXPAND4(ENGINE_PP_EXPAND4(__VA_ARGS__))))
#define ENGINE_PP_EXPAND4(...) ENGINE_PP_EXPAND3(ENGINE_PP_EXPAND3(ENGINE_PP_EXPAND3(ENGINE_PP_EXPAND3(__VA_ARGS__))))
#define ENGINE_PP_EXPAND3(...) ENGINE_PP_EXPAND2(ENGINE_PP_EXPAND2(ENGINE_PP_EXPAND2(ENGINE_PP_EXPAND2(__VA_ARGS__))))
#define ENGINE_PP_EXPAND2(...) ENGINE_PP_EXPAND1(ENGINE_PP_EXPAND1(ENGINE_PP_EXPAND1(ENGINE_PP_EXPAND1(__VA_ARGS__))))
#define ENGINE_PP_EXPAND1(...) __VA_ARGS__
#define ENGINE_PP_FOR_EACH(macro, ...) __VA_OPT__(ENGINE_PP_EXPAND(ENGINE_PP_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define ENGINE_PP_FOR_EACH_HELPER(macro, a1, ...) macro(a1) __VA_OPT__(ENGINE_PP_FOR_EACH_AGAIN ENGINE_PP_PARENS(macro, __VA_ARGS__))
#define ENGINE_PP_FOR_EACH_AGAIN() ENGINE_PP_FOR_EACH_HELPER

#define ENGINE_ENUM_MEMBER_ENTRY(m) ::engine::EnumMember<EngineEnumType>{EngineEnumType::m, #m},

#define ENGINE_ENUM_NAMES(E, ...)                                                     \
    [[maybe_unused]] constexpr auto EngineEnumNames(E*) {                             \
        using EngineEnumType = E;                                                     \
        return std::array{ENGINE_PP_FOR_EACH(ENGINE_ENUM_MEMBER_ENTRY, __VA_ARGS__)}; \
    }

#define ENGINE_ENUM_NAMES_IN_CLASS(E, ...)                                            \
    friend constexpr auto EngineEnumNames(E*) {                                       \
        using EngineEnumType = E;                                                     \
        return std::array{ENGINE_PP_FOR_EACH(ENGINE_ENUM_MEMBER_ENTRY, __VA_ARGS__)}; \
    }
