#include "game/tutorials/TutorialsManager.h"

#include "game/core/configs/IConfigsProvider.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/services/Injection.h"
#include "game/ui/IUIFactory.h"

namespace lawn {

void TutorialsManager::DescribeType(engine::TypeBuilder<TutorialsManager>& type) {
    DescribeConstruct(type, &TutorialsManager::Construct);
}

void TutorialsManager::Construct(IUIFactory* uiFactory, IPlayerProgressManager* playerProgressManager,
                                 IConfigsProvider* configsProvider, IGameFactory* gameFactory) {
    this->uiFactory = uiFactory;
    this->playerProgressManager = playerProgressManager;
    this->configsProvider = configsProvider;
    this->gameFactory = gameFactory;
}

// No tutorial kinds exist yet: there is nothing to start or stop.
void TutorialsManager::StartTutorial(TutorialId id) {}
void TutorialsManager::StopTutorial(TutorialId id) {}
void TutorialsManager::TryStartAllUncompletedTutorials() {}

}  // namespace lawn
