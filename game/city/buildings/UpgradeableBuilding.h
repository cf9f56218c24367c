#pragma once
// A building with a saved upgrade level that the player raises through its popup, paying the
// level's price; the last level of each upgrade group pays that group's rewards.
#include <functional>

#include "engine/events/Event.h"
#include "engine/object/Ref.h"
#include "game/core/currencies/CurrencyId.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/buildings/Building.h"
#include "game/city/buildings/UpgradeableBuildingConfig.h"
#include "game/core/currencies/Price.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/IInjectable.h"

namespace lawn {

class Area;
class IAnalyticsMediator;
class IConfigsProvider;
class ICurrencyManager;
class IPlayerProgressManager;
class IVibrationController;
class UpgradeableBuildingPopup;
class UpgradeableBuildingView;

class UpgradeableBuilding : public Building, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<UpgradeableBuilding>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Raised after every level-up of any building.
    static engine::Event<>& OnAnyLevelUp();

    lawn::Area* Area() const { return area.Get(); }
    UpgradeableBuildingView* View() const { return view.Get(); }
    // Wiring for buildings made in code; the scene sets both before injection.
    void SetArea(lawn::Area* value);
    void SetView(UpgradeableBuildingView* value);

    // nullptr when the map config or the area's config has no entry for this building.
    const lawn::UpgradeableBuildingConfig* UpgradeableBuildingConfig() const { return upgradeableBuildingConfig; }
    lawn::UpgradeableBuildingData* UpgradeableBuildingData() const { return upgradeableBuildingData; }

    virtual Price CurrentIncome() const = 0;
    virtual void ReceiveReward(const Reward& reward) = 0;

    // The price rule at the current level.
    Price GetCurrentUpgradePrice() const;
    bool CanUpgrade() const;
    void LevelUp();
    void UpdateBuyButtonInteractivity();

    // The building part of the start-up: the popup hidden and handed this building, LevelUp on
    // its upgrade button, the button's activity kept up with every balance change. Calls
    // onComplete (may be empty) at the end.
    void Initialize(std::function<void()> onComplete) override;

    // Null when the view or its popup is missing.
    UpgradeableBuildingPopup* Popup() const;

protected:
    void OnEnable() override;

    // InvalidOperationError when the building has no config or save entry.
    const lawn::UpgradeableBuildingConfig& RequireConfig() const;
    lawn::UpgradeableBuildingData& RequireData() const;

    // Wired in the scene.
    engine::Ref<lawn::Area> area;
    engine::Ref<UpgradeableBuildingView> view;

    ICurrencyManager* currencyManager = nullptr;
    IVibrationController* vibrationController = nullptr;
    IAnalyticsMediator* analyticsMediator = nullptr;
    const lawn::UpgradeableBuildingConfig* upgradeableBuildingConfig = nullptr;
    lawn::UpgradeableBuildingData* upgradeableBuildingData = nullptr;

private:
    void HandleCurrencyChanged(CurrencyId currency, std::uint64_t change);

    engine::Subscription upgradeButtonSubscription;
    engine::Subscription currencySubscription;
    bool isBuildingPartInitialized = false;

    void Construct(IConfigsProvider* configsProvider, IPlayerProgressManager* playerProgressManager,
                   ICurrencyManager* currencyManager, IVibrationController* vibrationController,
                   IAnalyticsMediator* analyticsMediator);
};

}  // namespace lawn
