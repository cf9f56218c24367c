#include "game/city/PlayerController.h"

#include "game/city/ICameraManager.h"
#include "game/city/IInputController.h"
#include "game/core/configs/GameConfig.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/scenes/IUpdateProvider.h"
#include "game/core/services/Injection.h"

namespace lawn {

void PlayerController::DescribeType(engine::TypeBuilder<PlayerController>& type) {
    DescribeConstruct(type, &PlayerController::Construct);
}

// The tap handling needs the buildings and delivery boxes, which do not exist yet, so no per-frame
// handler is subscribed.
void PlayerController::Construct(IInputController* inputController, ICameraManager* cameraManager,
                                 IConfigsProvider* configsProvider, IUpdateProvider* updateProvider) {
    this->inputController = inputController;
    this->cameraManager = cameraManager;
    this->configsProvider = configsProvider;
    this->updateProvider = updateProvider;
}

void PlayerController::Initialize() { gameConfig = configsProvider->GetConfig<GameConfig>(); }

}  // namespace lawn
