#pragma once

namespace lawn {

// The type table of the windows beside the HUD.
void RegisterWindowTypes();

}  // namespace lawn
