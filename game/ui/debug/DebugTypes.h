#pragma once

namespace lawn {

// The debug menu and its reward button.
void RegisterDebugTypes();

}  // namespace lawn
