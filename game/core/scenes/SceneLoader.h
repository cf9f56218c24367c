#pragma once
#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/scenes/ISceneLoader.h"

namespace lawn {

class ICoroutineRunner;

class SceneLoader : public ISceneLoader {
public:
    static void DescribeType(engine::TypeBuilder<SceneLoader>& type);

    bool IsInitialSceneLoaded() const override;
    bool IsMainSceneLoaded() const override;
    engine::Scene& GetActiveScene() const override;
    // Loading runs on the routine runner; this returns at once. Asking for the scene that is
    // already active calls onLoaded in the routine's first step and injects nothing.
    void LoadSceneAsync(std::string sceneName, std::function<void(float)> onLoading,
                        std::function<void()> onLoaded) override;
    void LoadInitialSceneAsync(std::function<void(float)> onLoading, std::function<void()> onLoaded) override;
    void LoadMainSceneAsync(std::function<void(float)> onLoading, std::function<void()> onLoaded) override;

private:
    void Construct(ICoroutineRunner* coroutineRunner);
    static engine::Routine LoadScene(std::string sceneName, std::function<void(float)> onLoading,
                                     std::function<void()> onLoaded);
    static void InjectAllObjectsInCurrentScene(const std::string& sceneName);

    ICoroutineRunner* coroutineRunner = nullptr;
};

}  // namespace lawn
