/*
 * Credits debugReward whenever its button raises OnClickUp. Construct supplies the currency
 * manager; OnEnable subscribes to the button and OnDisable unsubscribes, so clicks count only
 * while the component is enabled.
 */
#include "game/ui/debug/DebugButtonAddPrice.h"

#include "engine/object/Transform.h"
#include "engine/types/FieldVisitor.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/services/Injection.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/layout/AdaptivePriceView.h"

namespace lawn {

void DebugButtonAddPrice::DescribeType(engine::TypeBuilder<DebugButtonAddPrice>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &DebugButtonAddPrice::Construct);
}

void DebugButtonAddPrice::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("button", button);
    visitor.Field("adaptivePriceView", adaptivePriceView);
    visitor.Field("debugReward", debugReward);
}

void DebugButtonAddPrice::Construct(ICurrencyManager* currencyManager) { this->currencyManager = currencyManager; }

void DebugButtonAddPrice::OnEnable() {
    if (auto* target = button.Get()) target->OnClickUp.Add(this, &DebugButtonAddPrice::OnClick);
    // Filled on every enable, so a debugReward changed while the component was disabled shows up
    // the next time it is enabled.
    if (auto* view = adaptivePriceView.Get()) view->FillNoIconWithExperience(debugReward);
}

void DebugButtonAddPrice::OnDisable() {
    if (auto* target = button.Get()) target->OnClickUp.Remove(this, &DebugButtonAddPrice::OnClick);
}

void DebugButtonAddPrice::OnClick() {
    // The position is that of this component's own object, which need not be the button's. Without
    // a currency manager the click does nothing.
    if (currencyManager) currencyManager->IncreaseBalance(debugReward, transform().position());
}

}  // namespace lawn
