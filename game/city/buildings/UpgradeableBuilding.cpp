/*
 * Ties a building's config, its saved level and its popup together. Injection must come first: it
 * stores the services and looks up the config and save entry that later calls read through raw
 * pointers. Initialize then connects the popup's button to LevelUp and balance changes to the
 * button's state. A level-up writes straight into the save entry, so the price, the maximum check
 * and the popup all follow from that one number.
 */
#include "game/city/buildings/UpgradeableBuilding.h"

#include "engine/core/Errors.h"
#include "engine/object/SceneObject.h"
#include "engine/text/EnumNames.h"
#include "engine/types/FieldVisitor.h"
#include "game/city/MapConfig.h"
#include "game/city/buildings/UpgradeableBuildingPopup.h"
#include "game/city/buildings/UpgradeableBuildingView.h"
#include "game/city/map/Area.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/analytics/IAnalyticsMediator.h"
#include "game/core/services/Injection.h"
#include "game/core/vibration/IVibrationController.h"
#include "game/ui/buttons/HyperCasualButton.h"

namespace lawn {

// No factory is registered here, unlike for the popup and the view, because the pure virtual
// income and reward methods make this class impossible to instantiate.
void UpgradeableBuilding::DescribeType(engine::TypeBuilder<UpgradeableBuilding>& type) {
    type.Base<Building>();
    DescribeConstruct(type, &UpgradeableBuilding::Construct);
}

void UpgradeableBuilding::VisitFields(engine::FieldVisitor& visitor) {
    Building::VisitFields(visitor);
    visitor.Required("Area", area);
    visitor.Required("View", view);
}

// One event shared by all buildings, created on the first call. It carries no argument, so a
// handler is not told which building rose.
engine::Event<>& UpgradeableBuilding::OnAnyLevelUp() {
    static engine::Event<> event;
    return event;
}

void UpgradeableBuilding::Construct(IConfigsProvider* configsProvider, IPlayerProgressManager* playerProgressManager,
                                    ICurrencyManager* currencyManager, IVibrationController* vibrationController,
                                    IAnalyticsMediator* analyticsMediator) {
    this->currencyManager = currencyManager;
    this->vibrationController = vibrationController;
    this->analyticsMediator = analyticsMediator;
    lawn::Area* owner = area.Get();
    // Without an area there is no id to search by, so config and save entry stay null while the
    // services above are already set. CanUpgrade then throws instead of returning false.
    if (!owner) return;
    const AreaConfig* areaConfig = configsProvider->GetConfig<MapConfig>()->GetConfig(owner->Id);
    upgradeableBuildingConfig = areaConfig ? areaConfig->GetCharactersFactoryConfig(Id) : nullptr;
    PlayerProgress* progress = playerProgressManager->PlayerProgress();
    auto* areaData = progress && progress->Areas ? progress->Areas->GetAreaData(owner->Id) : nullptr;
    upgradeableBuildingData = areaData ? &areaData->GetFactoryData(Id) : nullptr;
}

void UpgradeableBuilding::SetArea(lawn::Area* value) { area = engine::Ref<lawn::Area>(value); }

void UpgradeableBuilding::SetView(UpgradeableBuildingView* value) { view = engine::Ref<UpgradeableBuildingView>(value); }

UpgradeableBuildingPopup* UpgradeableBuilding::Popup() const {
    UpgradeableBuildingView* shown = view.Get();
    return shown ? shown->Popup() : nullptr;
}

const lawn::UpgradeableBuildingConfig& UpgradeableBuilding::RequireConfig() const {
    if (!upgradeableBuildingConfig)
        throw engine::InvalidOperationError(engine::ToString(Id) + " has no config in its area's config");
    return *upgradeableBuildingConfig;
}

lawn::UpgradeableBuildingData& UpgradeableBuilding::RequireData() const {
    if (!upgradeableBuildingData) throw engine::InvalidOperationError(engine::ToString(Id) + " has no save entry");
    return *upgradeableBuildingData;
}

void UpgradeableBuilding::Initialize(std::function<void()> onComplete) {
    // A repeated call skips the wiring, so one click cannot reach LevelUp twice, but it still runs
    // its own onComplete.
    if (!isBuildingPartInitialized) {
        isBuildingPartInitialized = true;
        if (UpgradeableBuildingPopup* popup = Popup()) {
            popup->HideNow();
            popup->Initialize(this);
            if (HyperCasualButton* button = popup->UpgradeButton())
                upgradeButtonSubscription = button->OnClickUp.Subscribe([this] { LevelUp(); });
        }
        currencySubscription = currencyManager->OnCurrencyChanged().Subscribe(
            [this](CurrencyId currency, std::uint64_t change) { HandleCurrencyChanged(currency, change); });
        // Must follow popup->Initialize, whose UpdateData activates the button at any level below
        // the maximum without looking at the balance.
        UpdateBuyButtonInteractivity();
    }
    if (onComplete) onComplete();
}

void UpgradeableBuilding::OnEnable() {
    // Enabling may come before Initialize; the button is then left alone, and Initialize sets it
    // as its last step.
    if (isBuildingPartInitialized) UpdateBuyButtonInteractivity();
}

// Which currency changed and by how much is ignored; the whole price is checked again.
void UpgradeableBuilding::HandleCurrencyChanged(CurrencyId, std::uint64_t) { UpdateBuyButtonInteractivity(); }

Price UpgradeableBuilding::GetCurrentUpgradePrice() const {
    return RequireConfig().Price.Evaluate(RequireData().UpgradeLevel);
}

bool UpgradeableBuilding::CanUpgrade() const {
    // Tested before the price, so no price is evaluated at the maximum: with a maximum of 10,
    // level 10 returns false whatever the balance.
    if (RequireData().UpgradeLevel >= RequireConfig().GetMaxLevel()) return false;
    return currencyManager->CanBuy(GetCurrentUpgradePrice());
}

// Guarded by CanUpgrade although the button is only active when it holds: a stale click (the
// button not yet refreshed) must neither level up for free nor, at the maximum level, pay the
// first band's rewards again.
void UpgradeableBuilding::LevelUp() {
    if (!CanUpgrade()) return;
    lawn::UpgradeableBuildingData& data = RequireData();
    // Taken before the level rises, because the lookup wants a ToLevel above the level. With bands
    // ending at 5 and 10, level 4 gives the first band; after the increment, 5 >= 5 pays its
    // rewards, whereas a lookup at 5 would already give the second band.
    const UpgradeGroup& group = RequireConfig().GetUpgradeGroup(data.UpgradeLevel);
    currencyManager->ReduceBalance(GetCurrentUpgradePrice());
    data.UpgradeLevel += 1;
    if (UpgradeableBuildingPopup* popup = Popup()) popup->UpdateData(true);
    if (data.UpgradeLevel >= group.ToLevel)
        for (const Reward& reward : group.Rewards) ReceiveReward(reward);
    // Comes after UpdateData, which may have activated the button for a price the player cannot
    // pay.
    UpdateBuyButtonInteractivity();
    vibrationController->TriggerMediumImpact();
    analyticsMediator->SendBuildingUpgradedEvent(Id);
    OnAnyLevelUp().Invoke();
}

void UpgradeableBuilding::UpdateBuyButtonInteractivity() {
    UpgradeableBuildingPopup* popup = Popup();
    HyperCasualButton* button = popup ? popup->UpgradeButton() : nullptr;
    // Leaves before CanUpgrade, so a building without a popup or button needs no config or save
    // entry here.
    if (!button) return;
    if (CanUpgrade()) button->Activate();
    else button->Deactivate();
}

}  // namespace lawn
