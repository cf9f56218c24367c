#pragma once
// Turns taps on buildings and delivery boxes into their actions while enabled.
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

private:
    void Construct(IInputController* inputController, ICameraManager* cameraManager,
                   IConfigsProvider* configsProvider, IUpdateProvider* updateProvider);

    IInputController* inputController = nullptr;
    ICameraManager* cameraManager = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    IUpdateProvider* updateProvider = nullptr;
    GameConfig* gameConfig = nullptr;
    bool isEnabled = true;
};

}  // namespace lawn
