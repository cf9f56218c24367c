#pragma once
// Id of a tween: none, a whole number (instance ids), a text ("TimeController", "12_shake") or an
// object (a component, a transform, any pointer). Ids of different kinds never match. An engine
// Object is always keyed by its Object address, so a pointer to any of its bases or interfaces
// that derives from Object names the same object.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/object/Object.h"

namespace engine {

class TweenId {
public:
    TweenId() = default;
    template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    TweenId(I value) : value_(static_cast<std::int64_t>(value)) {}
    TweenId(std::string value) : value_(std::move(value)) {}
    TweenId(std::string_view value) : value_(std::string(value)) {}
    TweenId(const char* value) : value_(std::string(value)) {}
    template <class T, std::enable_if_t<!std::is_same_v<std::remove_cv_t<T>, char>, int> = 0>
    TweenId(T* object) : value_(Key(object)) {}
    TweenId(std::nullptr_t) {}

    bool IsNone() const { return std::holds_alternative<std::monostate>(value_); }
    // The object key, or nullptr when this id is not an object.
    const void* ObjectKey() const {
        auto* p = std::get_if<const void*>(&value_);
        return p ? *p : nullptr;
    }
    // For log lines.
    std::string ToString() const;

    friend bool operator==(const TweenId&, const TweenId&) = default;

    // The key under which an object is compared, as ids and as targets.
    template <class T>
    static const void* Key(T* object) {
        if constexpr (std::is_base_of_v<engine::Object, T>)
            return static_cast<const void*>(static_cast<const engine::Object*>(object));
        else
            return static_cast<const void*>(object);
    }

private:
    std::variant<std::monostate, std::int64_t, std::string, const void*> value_;
};

}  // namespace engine
