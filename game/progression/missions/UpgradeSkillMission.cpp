/*
 * Waits for the mission to be reported complete and then raises the completion. The constructor
 * checks the config's kind, Construct receives the services, and MissionProgress holds a currency
 * subscription for as long as it waits. Stop can end that wait from outside and drops the same
 * subscription. The highlight methods stand apart from the routine: they act on the HUD button
 * only when the config's Tutorial is Highlight.
 */
#include "game/progression/missions/UpgradeSkillMission.h"

#include "game/core/save/IPlayerProgressManager.h"
#include "game/tutorials/ITutorialsManager.h"
#include "engine/core/Errors.h"
#include "engine/object/SceneObject.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/services/Injection.h"
#include "game/progression/missions/UpgradeSkillMissionConfig.h"
#include "game/ui/HUD.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"
#include "game/ui/attract/AttractAnimationSplash.h"
#include "game/ui/buttons/HyperCasualButton.h"

namespace lawn {

namespace {

// A null config throws as well, because dynamic_cast of a null pointer gives null.
UpgradeSkillMissionConfig* RequireConfig(MissionConfig* config) {
    auto* typed = dynamic_cast<UpgradeSkillMissionConfig*>(config);
    if (!typed) throw engine::InvalidCastError("UpgradeSkillMission needs an UpgradeSkillMissionConfig");
    return typed;
}

}  // namespace

void UpgradeSkillMission::DescribeType(engine::TypeBuilder<UpgradeSkillMission>& type) {
    type.Base<Mission>();
    DescribeConstruct(type, &UpgradeSkillMission::Construct);
}

// The base initialiser runs first, so RequireConfig has already thrown for a wrong kind by the
// time the unchecked static_cast is reached.
UpgradeSkillMission::UpgradeSkillMission(MissionConfig* config)
    : Mission(RequireConfig(config)), skillConfig(static_cast<UpgradeSkillMissionConfig*>(config)) {}

void UpgradeSkillMission::Construct(ITutorialsManager* tutorialsManager, IPlayerProgressManager* playerProgressManager,
                                    ICurrencyManager* currencyManager) {
    this->tutorialsManager = tutorialsManager;
    this->playerProgressManager = playerProgressManager;
    this->currencyManager = currencyManager;
}

void UpgradeSkillMission::Stop() {
    // The callback captures a raw this, so it must not outlast the routine that keeps the mission
    // alive.
    currencyChanged.Reset();
    Mission::Stop();
}

engine::Routine UpgradeSkillMission::MissionProgress() {
    // The balance decides nothing while no player upgrade can be bought; the subscription only
    // keeps the mission's place in the protocol so that Stop has something to end.
    currencyChanged = currencyManager->OnCurrencyChanged().Subscribe([this](CurrencyId, std::uint64_t) {
        OnCurrencyChanged();
    });
    // Tests the manager's answer rather than any state of its own. The raw this stays valid
    // because RunProgress holds a shared pointer during the wait.
    co_await engine::WaitUntil{[this] { return IsCompleted(); }};
    // Dropped before the event: a completion can start the next mission at once, and this one
    // should no longer be listening by then.
    currencyChanged.Reset();
    InvokeOnCompleted();
}

void UpgradeSkillMission::OnCurrencyChanged() {}

void UpgradeSkillMission::OnUpgradeLevelUp() { (void)IsCompleted(); }

void UpgradeSkillMission::TryShowButtonHighlight() {
    // None, Forced and ForcedNoClose all leave here.
    if (skillConfig->Tutorial != UpgradeSkillMissionConfig::TutorialType::Highlight) return;
    HUD* hud = uiFactory->UI()->HUD;
    // The HUD or its button can be absent, and the splash below is optional too; in each case the
    // call quietly does nothing.
    if (!hud || !hud->PlayerUpgradesButton) return;
    if (auto* splash = hud->PlayerUpgradesButton->sceneObject().GetComponentInChildren<AttractAnimationSplash>(true))
        splash->StartAnimation();
}

void UpgradeSkillMission::TryHideButtonHighlight() {
    if (skillConfig->Tutorial != UpgradeSkillMissionConfig::TutorialType::Highlight) return;
    HUD* hud = uiFactory->UI()->HUD;
    if (!hud || !hud->PlayerUpgradesButton) return;
    if (auto* splash = hud->PlayerUpgradesButton->sceneObject().GetComponentInChildren<AttractAnimationSplash>(true))
        splash->StopAnimation();
}

}  // namespace lawn
