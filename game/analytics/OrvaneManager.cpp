#include "game/analytics/OrvaneManager.h"

#include "game/analytics/IAnalyticsMediator.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/services/Injection.h"
#include "game/progression/IGlobalUpgradesManager.h"

namespace lawn {

void OrvaneManager::DescribeType(engine::TypeBuilder<OrvaneManager>& type) {
    DescribeConstruct(type, &OrvaneManager::Construct);
}

void OrvaneManager::Construct(IConfigsProvider* configsProvider, IPlayerProgressManager* playerProgressManager,
                              IAnalyticsMediator* analyticsMediator, IGlobalUpgradesManager* globalUpgradesManager) {
    this->configsProvider = configsProvider;
    this->playerProgressManager = playerProgressManager;
    this->analyticsMediator = analyticsMediator;
    this->globalUpgradesManager = globalUpgradesManager;
}

// No SDK is linked yet, so it never reports ready.
void OrvaneManager::Initialize(std::function<void()> onInitialized) {}

}  // namespace lawn
