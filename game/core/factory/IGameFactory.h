#pragma once
#include <functional>

#include "engine/routine/Task.h"
#include "game/core/services/ISaveable.h"
#include "game/core/services/IService.h"

namespace lawn {

class Map;
class CameraTargetMover;

// Spawns the two gameplay roots, the city map and the camera target, once the main scene is up.
class IGameFactory : public IService, public ISaveable {
public:
    // Spawns the map, then the camera target (which the player camera then follows), then calls
    // onComplete. A failing step ends it without the call.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    // Empty until spawned.
    virtual lawn::Map* Map() const = 0;
    virtual CameraTargetMover* CameraTarget() const = 0;
    // Spawns the map only.
    virtual engine::Task<void> Initialize() = 0;
};

}  // namespace lawn
