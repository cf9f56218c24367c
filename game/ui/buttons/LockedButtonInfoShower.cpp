/*
 * Links a button's click-while-locked event to a popup. Awake subscribes and ShowInfo checks
 * IsActive at the click, so switching the flag needs no new subscription.
 */
#include "game/ui/buttons/LockedButtonInfoShower.h"

#include "engine/types/FieldVisitor.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/views/InfoPopup.h"

namespace lawn {

void LockedButtonInfoShower::DescribeType(engine::TypeBuilder<LockedButtonInfoShower>& type) {
    type.Base<engine::Component>().Factory();
}

void LockedButtonInfoShower::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("infoPopup", infoPopup);
    visitor.Field("button", button);
    visitor.Field("IsActive", IsActive);
}

void LockedButtonInfoShower::Awake() {
    inactiveClick.Reset();
    if (HyperCasualButton* target = button.Get())
        inactiveClick = target->OnClickUpInactive.Subscribe([this] { ShowInfo(); });
}

// The callback captures this component, so the subscription must not outlive it.
void LockedButtonInfoShower::OnDestroy() { inactiveClick.Reset(); }

void LockedButtonInfoShower::ShowInfo() {
    if (!IsActive) return;
    if (InfoPopup* popup = infoPopup.Get()) popup->Show();
}

}  // namespace lawn
