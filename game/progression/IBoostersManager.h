#pragma once
// Spawns and holds the boosters' boxes by BoosterId.
#include <typeindex>

#include "engine/core/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/routine/Task.h"
#include "game/core/services/IService.h"
#include "game/progression/BoosterId.h"
#include "game/progression/boosters/Booster.h"

namespace lawn {

class IBoostersManager : public IService {
public:
    using BoostersDictionary = engine::OrderedMap<BoosterId, engine::Ref<Booster>>;
    // Finds the requested box component on the spawned object's root.
    using BoosterFinder = engine::Component* (*)(engine::SceneObject& spawned);

    // The spawned boxes, in spawn order; an entry reads null once its box is gone.
    virtual const BoostersDictionary& Boosters() const = 0;

    // Completes with the box component of the spawned template: KeyNotFoundError for an id
    // without config; a template without a T is logged and gives nullptr, nothing registered.
    template <class T>
    engine::Task<T*> SpawnBooster(BoosterId boosterId, engine::Vector3 position) {
        return As<T>(SpawnBooster(boosterId, position, &FindBooster<T>, typeid(T)));
    }
    // Spawns the speed-up box unless the booster is already unlocked.
    virtual void TrySpawnSpeedUpBooster() = 0;
    // Destroys a spawned box and releases its template.
    virtual void TryDestroyBooster(BoosterId boosterId) = 0;

    // The untyped spawn; `type` names the component in the error log.
    virtual engine::Task<engine::Component*> SpawnBooster(BoosterId boosterId, engine::Vector3 position,
                                                          BoosterFinder finder, std::type_index type) = 0;

private:
    template <class T>
    static engine::Component* FindBooster(engine::SceneObject& spawned) {
        return spawned.GetComponent<T>();
    }
    template <class T>
    static engine::Task<T*> As(engine::Task<engine::Component*> task) {
        engine::Component* booster = co_await task;
        co_return dynamic_cast<T*>(booster);
    }
};

}  // namespace lawn
