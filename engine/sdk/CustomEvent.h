#pragma once
// One event of the typed-events analytics service: a name and parameters of six value types.
// Setting a key again keeps its place and takes the new value.
#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/OrderedMap.h"

namespace engine {

using CustomEventValue = std::variant<std::string, bool, std::int32_t, std::int64_t, float, double>;

class CustomEvent {
public:
    explicit CustomEvent(std::string name) : name_(std::move(name)) {}
    virtual ~CustomEvent() = default;

    const std::string& Name() const { return name_; }
    // In the order the keys were first set.
    const OrderedMap<std::string, CustomEventValue>& Parameters() const { return parameters_; }

    void Set(const std::string& key, const std::string& value) { parameters_.insert_or_assign(key, value); }
    // Without it a string literal would pick the bool overload.
    void Set(const std::string& key, const char* value) { Set(key, std::string(value)); }
    void Set(const std::string& key, bool value) { parameters_.insert_or_assign(key, value); }
    void Set(const std::string& key, std::int32_t value) { parameters_.insert_or_assign(key, value); }
    void Set(const std::string& key, std::int64_t value) { parameters_.insert_or_assign(key, value); }
    void Set(const std::string& key, float value) { parameters_.insert_or_assign(key, value); }
    void Set(const std::string& key, double value) { parameters_.insert_or_assign(key, value); }

private:
    std::string name_;
    OrderedMap<std::string, CustomEventValue> parameters_;
};

// "string", "bool", "int", "long", "float" or "double".
const char* TypeNameOf(const CustomEventValue& value);

}  // namespace engine
