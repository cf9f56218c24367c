#pragma once

namespace lawn {

// The menu, area-opened window and area map of the level flow.
void RegisterLevelResultTypes();

}  // namespace lawn
