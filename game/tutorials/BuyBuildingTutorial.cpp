/*
 * Chains two guided steps: buying a global upgrade, then unpacking the worker in the building that
 * the upgrade unlocks. The tutorial config names the upgrade, and the upgrade's own config
 * supplies the building id for the second step. Construct must have supplied the services before
 * Routine runs.
 */
#include "game/tutorials/BuyBuildingTutorial.h"

#include "engine/core/Errors.h"
#include "engine/text/EnumNames.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/services/Injection.h"
#include "game/progression/globalupgrades/GlobalUpgradeBuildingUnlockConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradesConfig.h"
#include "game/tutorials/TutorialSteps.h"
#include "game/ui/IUIFactory.h"

namespace lawn {

void BuyBuildingTutorial::DescribeType(engine::TypeBuilder<BuyBuildingTutorial>& type) {
    type.Base<Tutorial>();
    DescribeConstruct(type, &BuyBuildingTutorial::Construct);
}

void BuyBuildingTutorial::Construct(IGameFactory* gameFactory, IUIFactory* uiFactory,
                                    ICurrencyManager* currencyManager, IConfigsProvider* configsProvider) {
    this->gameFactory = gameFactory;
    this->uiFactory = uiFactory;
    this->currencyManager = currencyManager;
    this->configsProvider = configsProvider;
}

std::shared_ptr<Tutorial> BuyBuildingTutorial::CreateInstance(const TutorialConfig& config,
                                                              TutorialsManager* tutorialsManager) const {
    return Instantiate<BuyBuildingTutorial>(config, tutorialsManager);
}

engine::Routine BuyBuildingTutorial::Routine() {
    co_await Tutorial::Routine();
    // An upgrade that is already owned completes the whole tutorial at once, so the unpacking step
    // is skipped too.
    if (TutorialSteps::IsGlobalUpgradeBought(playerProgressManager, config.GlobalUpgradeId)) {
        Complete();
        co_return;
    }
    co_await BuyGlobalUpgradeRoutine(uiFactory, currencyManager, playerProgressManager, config);
    // The cast gives null for an upgrade of another kind. The check then reports the upgrade's id,
    // where going on would read BuildingId through a null pointer.
    auto* unlock = dynamic_cast<GlobalUpgradeBuildingUnlockConfig*>(
        configsProvider->GetConfig<GlobalUpgradesConfig>()->GetConfig(config.GlobalUpgradeId));
    if (!unlock)
        throw engine::InvalidCastError("Global upgrade " + engine::ToString(config.GlobalUpgradeId) +
                                       " does not unlock a building");
    co_await CharacterUnboxingRoutine(uiFactory, gameFactory, config, unlock->BuildingId);
    Complete();
}

}  // namespace lawn
