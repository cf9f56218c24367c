/*
 * Formats an id by testing each kind its variant can hold, so the number 12 prints bare, the text
 * 12 in quotes and an object as its address.
 */
#include "engine/tween/TweenId.h"

#include <cstdio>

namespace engine {

std::string TweenId::ToString() const {
    if (auto* number = std::get_if<std::int64_t>(&value_)) return std::to_string(*number);
    if (auto* text = std::get_if<std::string>(&value_)) return "\"" + *text + "\"";
    if (auto* object = std::get_if<const void*>(&value_)) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "object %p", *object);
        return buffer;
    }
    return "none";
}

}  // namespace engine
