#pragma once
// The states reach windows and overlays through pointers wired in templates; a missing one is
// reported as an error naming it, never dereferenced.
#include <string>

#include "engine/core/Errors.h"

namespace lawn {

template <class T>
T& Required(T* object, const char* what) {
    if (!object) throw engine::InvalidOperationError(std::string(what) + " is missing");
    return *object;
}

}  // namespace lawn
