/*
 * Guides the player through unpacking a worker by running the shared CharacterUnboxingRoutine
 * between the base routine and completion. Construct must supply both factories before Routine
 * starts, since they are passed straight on.
 */
#include "game/tutorials/CharacterUnboxingTutorial.h"

#include "game/core/factory/IGameFactory.h"
#include "game/core/services/Injection.h"
#include "game/ui/IUIFactory.h"

namespace lawn {

void CharacterUnboxingTutorial::DescribeType(engine::TypeBuilder<CharacterUnboxingTutorial>& type) {
    type.Base<Tutorial>();
    DescribeConstruct(type, &CharacterUnboxingTutorial::Construct);
}

void CharacterUnboxingTutorial::Construct(IGameFactory* gameFactory, IUIFactory* uiFactory) {
    this->gameFactory = gameFactory;
    this->uiFactory = uiFactory;
}

std::shared_ptr<Tutorial> CharacterUnboxingTutorial::CreateInstance(const TutorialConfig& config,
                                                                    TutorialsManager* tutorialsManager) const {
    return Instantiate<CharacterUnboxingTutorial>(config, tutorialsManager);
}

engine::Routine CharacterUnboxingTutorial::Routine() {
    co_await Tutorial::Routine();
    // The building comes from the tutorial's own config here, whereas BuyBuildingTutorial takes it
    // from the unlock upgrade.
    co_await CharacterUnboxingRoutine(uiFactory, gameFactory, config, config.BuildingId);
    Complete();
}

}  // namespace lawn
