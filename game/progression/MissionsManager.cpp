#include "game/progression/MissionsManager.h"

#include "game/core/configs/IConfigsProvider.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/services/Injection.h"
#include "game/core/vibration/IVibrationController.h"
#include "game/ui/IUIFactory.h"

namespace lawn {

void MissionsManager::DescribeType(engine::TypeBuilder<MissionsManager>& type) {
    DescribeConstruct(type, &MissionsManager::Construct);
}

void MissionsManager::Construct(IConfigsProvider* configsProvider, IPlayerProgressManager* playerProgressManager,
                                IUIFactory* uiFactory, IVibrationController* vibrationController) {
    this->configsProvider = configsProvider;
    this->playerProgressManager = playerProgressManager;
    this->uiFactory = uiFactory;
    this->vibrationController = vibrationController;
}

// The mission classes do not exist yet, so the chain has nothing to run.
void MissionsManager::Initialize() {}
void MissionsManager::StartNextMission() {}

}  // namespace lawn
