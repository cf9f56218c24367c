#pragma once
#include <functional>
#include <string>

#include "game/core/services/IService.h"

namespace engine {
class Scene;
}

namespace lawn {

// Loads scenes by name without blocking and injects their objects before reporting them loaded.
// Either callback may be empty; onLoading gets the load's progress (0 to 1).
class ISceneLoader : public IService {
public:
    virtual bool IsInitialSceneLoaded() const = 0;
    virtual bool IsMainSceneLoaded() const = 0;
    virtual engine::Scene& GetActiveScene() const = 0;
    virtual void LoadSceneAsync(std::string sceneName, std::function<void(float)> onLoading,
                                std::function<void()> onLoaded) = 0;
    virtual void LoadInitialSceneAsync(std::function<void(float)> onLoading, std::function<void()> onLoaded) = 0;
    virtual void LoadMainSceneAsync(std::function<void(float)> onLoading, std::function<void()> onLoaded) = 0;
};

}  // namespace lawn
