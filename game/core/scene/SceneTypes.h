#pragma once

namespace lawn {

// The type table of the common scene components.
void RegisterSceneTypes();

}  // namespace lawn
