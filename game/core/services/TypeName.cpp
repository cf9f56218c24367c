/*
 * Turns a runtime type into a readable name: demangles it, falls back to the raw name when that
 * fails, then strips the game's namespace.
 */
#include "game/core/services/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace lawn {

std::string TypeDisplayName(std::type_index type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    constexpr std::string_view gameNamespace = "lawn::";
    // Only a leading prefix goes: "lawn::Track" gives "Track".
    if (name.compare(0, gameNamespace.size(), gameNamespace) == 0) name.erase(0, gameNamespace.size());
    return name;
}

}  // namespace lawn
