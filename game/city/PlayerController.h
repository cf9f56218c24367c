#pragma once
// Turns taps on buildings into opening and closing their upgrade popups, and taps on delivery
// boxes into unpacking them, while enabled.
#include "engine/events/Event.h"
#include "engine/math/Ray.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/IPlayerController.h"

namespace lawn {

class IInputController;
class ICameraManager;
class IConfigsProvider;
class IUpdateProvider;
class GameConfig;

class PlayerController : public IPlayerController {
public:
    static void DescribeType(engine::TypeBuilder<PlayerController>& type);

    bool IsEnabled() const override { return isEnabled; }
    void Disable() override { isEnabled = false; }
    void Enable() override { isEnabled = true; }
    void Initialize() override;
    UpgradeableBuilding* CurrentUpgradeableBuilding() const override { return currentUpgradeableBuilding; }

    // The per-frame handler: the building tap, then the box tap.
    void Update();

private:
    void Construct(IInputController* inputController, ICameraManager* cameraManager,
                   IConfigsProvider* configsProvider, IUpdateProvider* updateProvider);

    void CheckBuildingTap(const engine::Ray& ray);
    void CheckBoxTap(const engine::Ray& ray);
    bool IsReleaseOnUpgradeButton() const;
    void SelectBuilding(UpgradeableBuilding* building);
    void HideCurrentBuilding();

    IInputController* inputController = nullptr;
    ICameraManager* cameraManager = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    IUpdateProvider* updateProvider = nullptr;
    GameConfig* gameConfig = nullptr;
    bool isEnabled = true;
    UpgradeableBuilding* currentUpgradeableBuilding = nullptr;
    engine::Subscription updateSubscription;
};

}  // namespace lawn
