#pragma once

namespace lawn {

// The type table of the popups, and the animation events of the intro overlay.
void RegisterPopupTypes();

}  // namespace lawn
