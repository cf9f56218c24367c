#include "game/ui/popups/AreaClearedPopup.h"

#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "game/city/LawnMowersDataProvider.h"
#include "game/city/MapConfig.h"
#include "game/city/map/Area.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/currencies/Price.h"
#include "game/core/services/Injection.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/layout/AdaptivePriceView.h"

namespace lawn {

namespace {
// Seconds from the payment to the start of the fade-out. With the 0.2 s fade of UIPopup::Hide the
// object goes inactive about 1.2 s after the click.
constexpr float kHideDelay = 1.0f;
}

void AreaClearedPopup::DescribeType(engine::TypeBuilder<AreaClearedPopup>& type) {
    type.Base<UIPopup>().Factory();
    DescribeConstruct(type, &AreaClearedPopup::Construct);
}

void AreaClearedPopup::VisitFields(engine::FieldVisitor& visitor) {
    UIPopup::VisitFields(visitor);
    visitor.Required("areaNameText", areaNameText);
    visitor.Required("rewardView", rewardView);
    visitor.Required("getButton", getButton);
    visitor.Field("getRvButton", getRvButton);
}

void AreaClearedPopup::Construct(ICurrencyManager* currencyManager, LawnMowersDataProvider* lawnMowersDataProvider) {
    this->currencyManager = currencyManager;
    this->lawnMowersDataProvider = lawnMowersDataProvider;
}

// Re-armed at every enabling, so a popup that paid out offers its button again next time.
void AreaClearedPopup::OnEnable() {
    if (!getButton) return;
    getButton->OnClickUp.Add(this, &AreaClearedPopup::GetReward);
    getButton->Activate();
}

// Mirrors OnEnable, so repeated showing does not stack up handlers that would each pay.
void AreaClearedPopup::OnDisable() {
    if (getButton) getButton->OnClickUp.Remove(this, &AreaClearedPopup::GetReward);
}

void AreaClearedPopup::OnShow() {
    pendingHide.Kill();
    if (getButton) getButton->Activate();
}

void AreaClearedPopup::OnDestroy() {
    // The delayed Hide captures this and has it as target; killing by target keeps it from running
    // on a destroyed popup.
    engine::Tweens::Kill(this);
    UIPopup::OnDestroy();
}

// Computed anew from the current income at each call. The area must be set.
Price AreaClearedPopup::CurrentReward() const {
    return area->Config().GetRewardPerAreaWithBillsIncome(lawnMowersDataProvider->CurrentBillsIncome());
}

void AreaClearedPopup::SetData(Area* area) {
    // Stored before the reward is filled, since CurrentReward reads it.
    this->area = area;
    if (areaNameText) areaNameText->SetText(area->Config().Name);
    if (rewardView) rewardView->Fill(CurrentReward());
}

// The income may have changed since the popup was filled: the reward of this moment is paid.
void AreaClearedPopup::GetReward() {
    if (!area) return;
    currencyManager->IncreaseBalance(CurrentReward(), getButton->transform().position());
    getButton->Deactivate();
    pendingHide.Kill();
    pendingHide = engine::Tweens::DelayedCall(kHideDelay, [this] { Hide(); }).SetTarget(this).SetUpdate(true);
}

}  // namespace lawn
