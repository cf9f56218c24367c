#pragma once

namespace lawn {

// The type table of the particle effects and their config.
void RegisterEffectsTypes();

}  // namespace lawn
