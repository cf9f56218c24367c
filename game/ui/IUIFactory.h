#pragma once
#include <functional>

#include "game/core/services/IService.h"

namespace lawn {

class UI;
class IntroSceneUI;
class TutorialViewMask;
class TutorialViewTap;
class TutorialViewZoom;
class TutorialViewMove;

// Builds the UI root and, on demand, the intro and tutorial overlays. Each overlay exists at most
// once: a spawn while it is live only calls back, a destroy of an unset overlay does nothing.
class IUIFactory : public IService {
public:
    // The live UI root, or none before the first build has completed.
    virtual lawn::UI* UI() const = 0;
    // The live overlays, or none while unset (tutorials poll these to know an overlay is loading).
    virtual lawn::TutorialViewMask* TutorialMask() const = 0;
    virtual lawn::TutorialViewTap* TutorialTap() const = 0;
    virtual lawn::TutorialViewZoom* TutorialZoom() const = 0;
    virtual lawn::IntroSceneUI* IntroSceneUI() const = 0;
    virtual lawn::TutorialViewMove* TutorialMove() const = 0;

    // onComplete may be empty everywhere.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void SpawnTutorialMask(std::function<void()> onComplete) = 0;
    virtual void DestroyTutorialMask() = 0;
    virtual void SpawnTutorialTap(std::function<void()> onComplete) = 0;
    virtual void DestroyTutorialTap() = 0;
    virtual void SpawnIntroSceneUI(std::function<void()> onComplete) = 0;
    virtual void DestroyIntroSceneUI() = 0;
    virtual void SpawnTutorialMove(std::function<void()> onComplete) = 0;
    virtual void DestroyTutorialMove() = 0;
    virtual void SpawnTutorialZoom(std::function<void()> onComplete) = 0;
    virtual void DestroyTutorialZoom() = 0;
};

}  // namespace lawn
