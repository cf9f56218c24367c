#include "tests/e2e/WholeGameFixture.h"

#include <filesystem>

#include "engine/routine/Task.h"
#include "game/city/Map.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/scenes/ICoroutineRunner.h"
#include "game/core/scenes/ISceneLoader.h"
#include "game/core/services/ServicesLocator.h"

namespace lawn::app {

void WholeGameFixture::Boot(std::uint64_t seed) {
    GameOptions options;
    options.contentDirectory = std::filesystem::path(LAWN_SOURCE_DIR) / "content";
    options.dataDirectory = data.Path();
    options.seed = seed;
    host = std::make_unique<GameHost>(options);
    host->Boot();
    host->RunFrames(10);
    ASSERT_EQ(host->StartupError(), "");
}

void WholeGameFixture::LoadMainScene() {
    bool loaded = false;
    host->Locator()->GetService<ISceneLoader>()->LoadMainSceneAsync(nullptr, [&loaded] { loaded = true; });
    ASSERT_GT(RunUntil([&loaded] { return loaded; }, 10), 0) << "the main scene did not load";
}

void WholeGameFixture::SpawnCity() {
    engine::Task<void> spawned = host->Locator()->GetService<IGameFactory>()->Initialize();
    ASSERT_GT(RunUntil([&spawned] { return spawned.IsCompleted(); }, 10), 0) << "the city did not spawn";
    spawned.Result();
    map = host->Locator()->GetService<IGameFactory>()->Map();
    ASSERT_NE(map, nullptr);
}

void WholeGameFixture::SpawnCityAndCameraTarget() {
    bool spawned = false;
    host->Locator()->GetService<IGameFactory>()->Initialize([&spawned] { spawned = true; });
    ASSERT_GT(RunUntil([&spawned] { return spawned; }, 20), 0) << "the city and the camera target did not spawn";
    map = host->Locator()->GetService<IGameFactory>()->Map();
    ASSERT_NE(map, nullptr);
}

void WholeGameFixture::StartMap() {
    bool started = false;
    host->Locator()->GetService<ICoroutineRunner>()->StartCoroutine(map->Initialize([&started] { started = true; }));
    ASSERT_GT(RunUntil([&started] { return started; }, 30), 0) << "the map's start-up did not finish";
}

int WholeGameFixture::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
        host->Frame();
        if (condition()) return frame;
    }
    return -1;
}

PlayerProgress& WholeGameFixture::Progress() {
    return *host->Locator()->GetService<IPlayerProgressManager>()->PlayerProgress();
}

std::uint64_t WholeGameFixture::Bills() { return Progress().Currencies->BillsAmount; }

}  // namespace lawn::app
