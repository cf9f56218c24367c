/*
 * Starts the city in two bounded waits, first for the factory's spawn task (up to 10 frames), then
 * for the map's start-up coroutine (up to 20). The services must be registered beforehand.
 */
#include "tests/game/city/map/RealCitySupport.h"

#include <gtest/gtest.h>

#include "engine/routine/Task.h"
#include "game/city/Map.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/scenes/ICoroutineRunner.h"
#include "game/core/services/ServicesLocator.h"

namespace lawn::test {

void SpawnAndStartRealCity(engine::Engine& engine, Map*& map) {
    auto* locator = ServicesLocator::Instance();
    auto* factory = locator->GetService<IGameFactory>();
    engine::Task<void> spawned = factory->Initialize();
    for (int i = 0; i < 10 && !spawned.IsCompleted(); ++i) engine.RunFrames(1);
    ASSERT_TRUE(spawned.IsCompleted()) << "the city did not spawn";
    spawned.Result();
    // Written only after the spawn has completed; if that wait fails, the caller's pointer keeps
    // its old value.
    map = factory->Map();
    ASSERT_NE(map, nullptr);
    bool started = false;
    locator->GetService<ICoroutineRunner>()->StartCoroutine(map->Initialize([&started] { started = true; }));
    for (int i = 0; i < 20 && !started; ++i) engine.RunFrames(1);
    ASSERT_TRUE(started) << "the map's start-up did not finish";
}

}  // namespace lawn::test
