#pragma once

namespace lawn {

// The type table of the mission configs, mission classes and the missions view.
void RegisterMissionTypes();

}  // namespace lawn
