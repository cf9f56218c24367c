#pragma once

namespace lawn {

// The type table of the global upgrades popup, its rows and the HUD button's handler.
void RegisterGlobalUpgradesPopupTypes();

}  // namespace lawn
