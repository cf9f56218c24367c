/*
 * Lets code that depends on the two interfaces run with no scene behind them. A test writes the
 * public pointers, and the matching getters hand the same pointers back; the other getters return
 * null and the remaining calls are ignored. The stubs hold plain pointers and own nothing, so the
 * test has to keep the objects alive.
 */
#pragma once
// Do-nothing stand-ins of the UI factory and the camera manager, for tests that need only a UI
// root or a camera handed back: no overlay is ever spawned and no virtual camera is known.
#include <functional>

#include "game/city/ICameraManager.h"
#include "game/ui/IUIFactory.h"

namespace lawn::test {

class StubUIFactory : public IUIFactory {
public:
    lawn::UI* UI() const override { return ui; }
    lawn::TutorialViewMask* TutorialMask() const override { return nullptr; }
    lawn::TutorialViewTap* TutorialTap() const override { return nullptr; }
    lawn::TutorialViewZoom* TutorialZoom() const override { return nullptr; }
    lawn::IntroSceneUI* IntroSceneUI() const override { return nullptr; }
    lawn::TutorialViewMove* TutorialMove() const override { return nullptr; }
    // The callback is dropped without being called, here and in the Spawn methods, so code that
    // waits for it does not go on.
    void Initialize(std::function<void()>) override {}
    void SpawnTutorialMask(std::function<void()>) override {}
    void DestroyTutorialMask() override {}
    void SpawnTutorialTap(std::function<void()>) override {}
    void DestroyTutorialTap() override {}
    void SpawnIntroSceneUI(std::function<void()>) override {}
    void DestroyIntroSceneUI() override {}
    void SpawnTutorialMove(std::function<void()>) override {}
    void DestroyTutorialMove() override {}
    void SpawnTutorialZoom(std::function<void()>) override {}
    void DestroyTutorialZoom() override {}

    // Null until a test sets it, and UI() then returns null too.
    lawn::UI* ui = nullptr;
};

class StubCameraManager : public ICameraManager {
public:
    CameraAgent* MainCamera() const override { return main; }
    engine::Camera* UICamera() const override { return camera; }
    void AddVirtualCamera(VirtualCamera*) override {}
    void SelectVirtualCamera(VirtualCamera*) override {}
    void SelectVirtualCamera(VirtualCameraId) override {}
    void Initialize(CameraAgent*) override {}
    // Both lookups return null for every id and neither throws, so a caller must be able to cope
    // with a null camera.
    VirtualCamera* GetVirtualCamera(VirtualCameraId) const override { return nullptr; }
    VirtualCamera* TryGetVirtualCamera(VirtualCameraId) const override { return nullptr; }

    CameraAgent* main = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace lawn::test
