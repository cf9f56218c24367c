#pragma once

namespace lawn {

// The type table of the HUD bars and indicators.
void RegisterHudTypes();

}  // namespace lawn
