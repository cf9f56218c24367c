/*
 * Lets a reactive bool be used directly in conditions, and prints it as "True" or "False".
 */
#pragma once
#include <string>

#include "game/core/reactive/ReactiveProperty.h"

namespace lawn {

class ReactiveBool : public ReactiveProperty<bool> {
public:
    ReactiveBool() = default;
    explicit ReactiveBool(bool initial) : ReactiveProperty(initial) {}

    operator bool() const { return value; }
    std::string ToString() const { return value ? "True" : "False"; }
};

}  // namespace lawn
