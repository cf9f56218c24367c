#pragma once

namespace lawn {

// The worker mowers, their configs, progress and panel (with the panel's progress bar).
void RegisterMowerTypes();

}  // namespace lawn
