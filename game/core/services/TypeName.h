#pragma once
#include <string>
#include <typeindex>

namespace lawn {

// A class's name as the game writes it ("IUpdateProvider", not "lawn::IUpdateProvider"), for
// error messages.
std::string TypeDisplayName(std::type_index type);

}  // namespace lawn
