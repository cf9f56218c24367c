/*
 * Loads scenes in a routine, injects services into their objects and then tells the caller. The
 * public load calls all end in LoadSceneAsync, which hands the LoadScene routine to the injected
 * runner. Construct must have run before that, since the runner starts out null.
 */
#include "game/core/scenes/SceneLoader.h"

#include <utility>

#include "engine/core/Errors.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/core/configs/GameKeys.h"
#include "game/core/scenes/ICoroutineRunner.h"
#include "game/core/services/Injection.h"
#include "game/core/services/ServicesInjector.h"

namespace lawn {

namespace {
engine::SceneManager& Scenes() { return engine::Engine::Current().sceneManager(); }
}  // namespace

void SceneLoader::DescribeType(engine::TypeBuilder<SceneLoader>& type) {
    DescribeConstruct(type, &SceneLoader::Construct);
}

void SceneLoader::Construct(ICoroutineRunner* coroutineRunner) { this->coroutineRunner = coroutineRunner; }

// Loaded here means active: a scene that is loaded but not the active one gives false.
bool SceneLoader::IsInitialSceneLoaded() const { return GetActiveScene().name == GameKeys::InitialSceneName; }

bool SceneLoader::IsMainSceneLoaded() const { return GetActiveScene().name == GameKeys::MainSceneName; }

engine::Scene& SceneLoader::GetActiveScene() const { return Scenes().GetActiveScene(); }

void SceneLoader::LoadSceneAsync(std::string sceneName, std::function<void(float)> onLoading,
                                 std::function<void()> onLoaded) {
    coroutineRunner->StartCoroutine(LoadScene(std::move(sceneName), std::move(onLoading), std::move(onLoaded)));
}

void SceneLoader::LoadInitialSceneAsync(std::function<void(float)> onLoading, std::function<void()> onLoaded) {
    // The wrapper itself is never empty, so LoadScene's own check always passes for it; the test
    // inside keeps an empty onLoaded from throwing std::bad_function_call.
    LoadSceneAsync(GameKeys::InitialSceneName, std::move(onLoading), [onLoaded = std::move(onLoaded)] {
        if (onLoaded) onLoaded();
    });
}

void SceneLoader::LoadMainSceneAsync(std::function<void(float)> onLoading, std::function<void()> onLoaded) {
    LoadSceneAsync(GameKeys::MainSceneName, std::move(onLoading), [onLoaded = std::move(onLoaded)] {
        if (onLoaded) onLoaded();
    });
}

// Parameters are taken by value because the routine outlives the call that started it; references
// could dangle after the first suspension.
engine::Routine SceneLoader::LoadScene(std::string sceneName, std::function<void(float)> onLoading,
                                       std::function<void()> onLoaded) {
    if (Scenes().GetActiveScene().name == sceneName) {
        if (onLoaded) onLoaded();
        co_return;
    }
    auto operation = Scenes().LoadSceneAsync(sceneName);
    // Progress is reported after each awaited frame, including the one that finishes the load:
    // done during the second frame means two onLoading calls, done at once means none.
    while (!operation->isDone) {
        co_await engine::NextFrame{};
        if (onLoading) onLoading(operation->progress);
    }
    // A scene that could not be built is not reported as loaded.
    if (operation->failed) throw engine::InvalidOperationError("Scene '" + sceneName + "' failed to load");
    // Injection precedes onLoaded so that the callback finds the scene's objects with their
    // services.
    InjectAllObjectsInCurrentScene(sceneName);
    if (onLoaded) onLoaded();
}

void SceneLoader::InjectAllObjectsInCurrentScene(const std::string& sceneName) {
    if (auto* scene = Scenes().GetSceneByName(sceneName)) ServicesInjector::InjectAllObjectsInScene(*scene);
}

}  // namespace lawn
