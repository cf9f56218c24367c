/*
 * Waits until the config's global upgrade can be bought, pauses, then hands over to the shared
 * buying routine and completes. The currency manager decides when the wait ends, and the player's
 * progress decides whether the tutorial is needed at all.
 */
#include "game/tutorials/GlobalUpgradeTutorial.h"

#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/services/Injection.h"
#include "game/tutorials/TutorialSteps.h"
#include "game/ui/IUIFactory.h"

namespace lawn {

void GlobalUpgradeTutorial::DescribeType(engine::TypeBuilder<GlobalUpgradeTutorial>& type) {
    type.Base<Tutorial>();
    DescribeConstruct(type, &GlobalUpgradeTutorial::Construct);
}

void GlobalUpgradeTutorial::Construct(IGameFactory* gameFactory, IUIFactory* uiFactory,
                                      ICurrencyManager* currencyManager) {
    this->gameFactory = gameFactory;
    this->uiFactory = uiFactory;
    this->currencyManager = currencyManager;
}

std::shared_ptr<Tutorial> GlobalUpgradeTutorial::CreateInstance(const TutorialConfig& config,
                                                                TutorialsManager* tutorialsManager) const {
    return Instantiate<GlobalUpgradeTutorial>(config, tutorialsManager);
}

engine::Routine GlobalUpgradeTutorial::Routine() {
    co_await Tutorial::Routine();
    // This test comes before the affordability wait, so an upgrade that is already owned ends the
    // tutorial without waiting.
    if (TutorialSteps::IsGlobalUpgradeBought(playerProgressManager, config.GlobalUpgradeId)) {
        Complete();
        co_return;
    }
    co_await engine::WaitUntil{[this] { return currencyManager->CanBuyGlobalUpgrade(config.GlobalUpgradeId); }};
    // An upgrade that is affordable from the start still gets the full pause, because the wait
    // above then ends straight away.
    co_await engine::WaitForSecondsRealtime{4.0f};
    co_await BuyGlobalUpgradeRoutine(uiFactory, currencyManager, playerProgressManager, config);
    Complete();
}

}  // namespace lawn
