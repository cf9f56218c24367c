#pragma once
// Objects to JSON text and back through their VisitFields description (the same form templates
// and configs use).
//
// There is no binary form: reading arbitrary object graphs from bytes is a hazard (a crafted
// stream can name any type) and nothing in the game stores data that way.
#include <functional>
#include <string>
#include <string_view>

#include "engine/types/FieldVisitor.h"

namespace lawn::SerializationExtensions {

template <class T>
concept Visitable = requires(T& value, engine::FieldVisitor& visitor) { value.VisitFields(visitor); };

namespace detail {
std::string WriteJson(const std::function<void(engine::FieldVisitor&)>& visit);
// False, without visiting, when the text is JSON null. Malformed text is an ArgumentError.
bool ReadJson(std::string_view json, const std::function<void(engine::FieldVisitor&)>& visit);
}  // namespace detail

template <Visitable T>
std::string ToJson(T& obj) {
    if constexpr (requires { obj.OnBeforeSerialize(); }) obj.OnBeforeSerialize();
    return detail::WriteJson([&obj](engine::FieldVisitor& visitor) { obj.VisitFields(visitor); });
}

// JSON null gives a default object; errors propagate (ArgumentError, engine::FieldError).
template <engine::VisitableStruct T>
T FromJson(std::string_view json) {
    T obj{};
    if (detail::ReadJson(json, [&obj](engine::FieldVisitor& visitor) { obj.VisitFields(visitor); })) {
        if constexpr (requires { obj.OnAfterDeserialize(); }) obj.OnAfterDeserialize();
    }
    return obj;
}

// defaultObj for an empty text or JSON null.
template <engine::VisitableStruct T>
T FromJson(std::string_view json, T defaultObj) {
    if (json.empty()) return defaultObj;
    T obj{};
    if (!detail::ReadJson(json, [&obj](engine::FieldVisitor& visitor) { obj.VisitFields(visitor); })) return defaultObj;
    if constexpr (requires { obj.OnAfterDeserialize(); }) obj.OnAfterDeserialize();
    return obj;
}

}  // namespace lawn::SerializationExtensions
