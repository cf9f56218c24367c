#pragma once
#include "engine/events/Event.h"
#include "game/core/services/ISaveable.h"
#include "game/core/services/IService.h"

namespace lawn {

class Level;

// Spawns level templates one at a time and keeps the level number and index in the save record.
class ILevelsGenerator : public IService, public ISaveable {
public:
    virtual int CurrentLevelNumber() const = 0;
    virtual engine::Event<Level*>& OnLevelSpawned() = 0;
    virtual void RespawnCurrentLevel() = 0;
    virtual void SpawnNextLevel() = 0;
    virtual void IncrementCurrentLevelNumber() = 0;
};

}  // namespace lawn
