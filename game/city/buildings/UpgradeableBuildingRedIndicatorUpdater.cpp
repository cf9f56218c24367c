/*
 * Shows or hides the red mark by asking the building again whenever the balance changes or its
 * popup opens or closes. The subscriptions last from OnEnable to OnDisable, and nothing is
 * remembered between updates. Level-ups are not listened for.
 */
#include "game/city/buildings/UpgradeableBuildingRedIndicatorUpdater.h"

#include "engine/core/Errors.h"
#include "engine/types/FieldVisitor.h"
#include "game/city/buildings/UpgradeableBuilding.h"
#include "game/city/buildings/UpgradeableBuildingPopup.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/services/Injection.h"
#include "game/ui/showhide/CanvasGroupFader.h"

namespace lawn {

void UpgradeableBuildingRedIndicatorUpdater::DescribeType(
    engine::TypeBuilder<UpgradeableBuildingRedIndicatorUpdater>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &UpgradeableBuildingRedIndicatorUpdater::Construct);
}

void UpgradeableBuildingRedIndicatorUpdater::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("building", building);
    visitor.Required("redIndicatorFader", redIndicatorFader);
}

void UpgradeableBuildingRedIndicatorUpdater::Construct(ICurrencyManager* currencyManager) {
    this->currencyManager = currencyManager;
}

void UpgradeableBuildingRedIndicatorUpdater::OnEnable() {
    // The building must be wired and the currency manager injected before the component is
    // enabled.
    if (!building || !currencyManager)
        throw engine::InvalidOperationError("UpgradeableBuildingRedIndicatorUpdater needs its building and services");
    currencySubscription = currencyManager->OnCurrencyChanged().Subscribe([this](CurrencyId, std::uint64_t) {
        UpdateIndicator();
    });
    if (UpgradeableBuildingPopup* popup = building->Popup()) {
        shownSubscription = popup->OnShown.Subscribe([this] { UpdateIndicator(); });
        hiddenSubscription = popup->OnHidden.Subscribe([this] { UpdateIndicator(); });
    }
    // Catches up with whatever changed while the component was disabled and had no subscriptions.
    UpdateIndicator();
}

void UpgradeableBuildingRedIndicatorUpdater::OnDisable() {
    // The handlers capture this object, and OnEnable subscribes afresh.
    currencySubscription.Reset();
    shownSubscription.Reset();
    hiddenSubscription.Reset();
}

void UpgradeableBuildingRedIndicatorUpdater::UpdateIndicator() {
    if (!redIndicatorFader) return;
    UpgradeableBuildingPopup* popup = building->Popup();
    // An open popup settles the matter before CanUpgrade is asked, which would throw for a
    // building without config or save entry. With no popup, affordability and the maximum level
    // alone decide.
    if ((popup && popup->IsShown()) || !building->CanUpgrade()) redIndicatorFader->Hide();
    else redIndicatorFader->Show();
}

}  // namespace lawn
