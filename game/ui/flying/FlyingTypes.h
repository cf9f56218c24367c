#pragma once

namespace lawn {

// The type table of the flying items and their config.
void RegisterFlyingTypes();

}  // namespace lawn
