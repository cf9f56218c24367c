#pragma once
#include "engine/events/Event.h"
#include "engine/routine/Task.h"
#include "game/core/services/ISaveable.h"
#include "game/core/services/IService.h"

namespace lawn {

class Level;

// Spawns level templates one at a time and keeps the level number and index in the save record.
// Spawns complete later, through the asset provider; OnLevelSpawned tells when. The spawns of a
// chosen level are awaitable (their task faults when the template cannot be spawned); the next
// level's spawn is not, and logs such a failure.
class ILevelsGenerator : public IService, public ISaveable {
public:
    virtual Level* CurrentLevel() const = 0;
    virtual int CurrentLevelNumber() const = 0;
    virtual int StartingLevelTemplatesCount() const = 0;
    virtual int RandomLevelTemplatesCount() const = 0;
    virtual bool IsEmpty() const = 0;
    virtual bool IsLevelSpawned() const = 0;
    virtual engine::Event<Level*>& OnLevelSpawned() = 0;
    virtual void Initialize() = 0;
    virtual engine::Task<void> RespawnCurrentLevel() = 0;
    virtual void SpawnNextLevel() = 0;
    virtual engine::Task<void> SpawnRandomLevel(int randomLevelIndex) = 0;
    virtual engine::Task<void> SpawnStartingLevel(int startingLevelIndex) = 0;
    virtual void IncrementCurrentLevelNumber() = 0;
};

}  // namespace lawn
