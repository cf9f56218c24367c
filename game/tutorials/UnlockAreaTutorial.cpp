/*
 * Runs the area-unlock tutorial as one coroutine that suspends until the game reaches each
 * expected state. The upgrade named by the config entry decides the area, and the area before that
 * one decides when the player is led to buy. An upgrade bought earlier ends the tutorial at once;
 * otherwise the purchase is followed by a camera move and the removal of the hints.
 */
#include "game/tutorials/UnlockAreaTutorial.h"

#include "engine/core/Errors.h"
#include "engine/object/Transform.h"
#include "engine/text/EnumNames.h"
#include "game/city/Map.h"
#include "game/city/MapConfig.h"
#include "game/city/buildings/Building.h"
#include "game/city/map/Area.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/Injection.h"
#include "game/progression/IGlobalUpgradesManager.h"
#include "game/progression/globalupgrades/GlobalUpgradeAreaUnlockConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradesConfig.h"
#include "game/tutorials/TutorialSteps.h"
#include "game/ui/IUIFactory.h"

namespace lawn {

void UnlockAreaTutorial::DescribeType(engine::TypeBuilder<UnlockAreaTutorial>& type) {
    type.Base<Tutorial>();
    DescribeConstruct(type, &UnlockAreaTutorial::Construct);
}

void UnlockAreaTutorial::Construct(IGameFactory* gameFactory, IUIFactory* uiFactory, IConfigsProvider* configsProvider,
                                   IGlobalUpgradesManager* globalUpgradesManager, ICurrencyManager* currencyManager) {
    this->gameFactory = gameFactory;
    this->uiFactory = uiFactory;
    // This member is inherited, unlike the other four, which the class declares itself.
    this->configsProvider = configsProvider;
    this->globalUpgradesManager = globalUpgradesManager;
    this->currencyManager = currencyManager;
}

std::shared_ptr<Tutorial> UnlockAreaTutorial::CreateInstance(const TutorialConfig& config,
                                                             TutorialsManager* tutorialsManager) const {
    return Instantiate<UnlockAreaTutorial>(config, tutorialsManager);
}

// Missing progress or area data reads as not cleared, so the routine goes on waiting. A single
// clear is enough: a ClearsCount of 1 passes and 0 does not.
bool UnlockAreaTutorial::WasAreaCleared(AreaId areaId) const {
    PlayerProgress* progress = playerProgressManager ? playerProgressManager->PlayerProgress() : nullptr;
    if (!progress || !progress->Areas) return false;
    auto* data = progress->Areas->GetAreaData(areaId);
    return data && data->ClearsCount > 0;
}

engine::Routine UnlockAreaTutorial::Routine() {
    co_await Tutorial::Routine();
    // Checked before any waiting, so a player who already owns the upgrade is not led through
    // buying it again.
    if (TutorialSteps::IsGlobalUpgradeBought(playerProgressManager, config.GlobalUpgradeId)) {
        Complete();
        co_return;
    }
    // The cast yields null when the upgrade is of another kind. That is a config error and is
    // thrown before AreaId is read.
    auto* unlock = dynamic_cast<GlobalUpgradeAreaUnlockConfig*>(
        configsProvider->GetConfig<GlobalUpgradesConfig>()->GetConfig(config.GlobalUpgradeId));
    if (!unlock)
        throw engine::InvalidCastError("Global upgrade " + engine::ToString(config.GlobalUpgradeId) +
                                       " does not unlock an area");
    const AreaId areaId = unlock->AreaId;
    const AreaId previousAreaId = configsProvider->GetConfig<MapConfig>()->GetPreviousAreaConfig(areaId);
    // The id is captured by value, and the progress is fetched anew at each check. If the area was
    // cleared before the tutorial started, the first check already passes.
    co_await engine::WaitUntil{[this, previousAreaId] { return WasAreaCleared(previousAreaId); }};
    // Keeps the purchase hints from competing with the popup. With no popup open the routine moves
    // on.
    co_await engine::WaitWhile{[this] { return TutorialSteps::IsAreaClearedPopupOpen(uiFactory); }};
    co_await BuyGlobalUpgradeRoutine(uiFactory, currencyManager, playerProgressManager, config);

    // Map and area are looked up only after the purchase, so no raw pointer to them is held across
    // a wait.
    Map* map = gameFactory ? gameFactory->Map() : nullptr;
    Area* area = map ? map->GetArea(areaId) : nullptr;
    if (area) {
        // The emptiness test must come before front(). An area without a usable first building is
        // shown by its own position instead.
        Building* firstBuilding = area->Buildings().empty() ? nullptr : area->Buildings().front().Get();
        TutorialSteps::MoveCamera(gameFactory, firstBuilding ? firstBuilding->transform().position() : area->transform().position(), 0.4f);
    }
    // Outside the area check on purpose: the hints go away and the tutorial completes even when no
    // map or area was found to show.
    TutorialSteps::HideMask(uiFactory);
    TutorialSteps::HideTap(uiFactory);
    TutorialSteps::HideTextBubble(uiFactory);
    Complete();
}

}  // namespace lawn
