#pragma once

namespace lawn {

// The type table of the attract animations.
void RegisterAttractTypes();

}  // namespace lawn
