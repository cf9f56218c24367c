#pragma once
#include <functional>

#include "game/core/services/IService.h"

namespace lawn {

class UI;
class IntroSceneUI;

// Builds the UI root and the intro and tutorial overlays.
class IUIFactory : public IService {
public:
    // The live UI root, or none before the first build has completed.
    virtual lawn::UI* UI() const = 0;
    virtual lawn::IntroSceneUI* IntroSceneUI() const = 0;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void SpawnIntroSceneUI(std::function<void()> onComplete) = 0;
    virtual void DestroyIntroSceneUI() = 0;
};

}  // namespace lawn
