/*
 * Switches the sign between its two groups as the area's state changes and connects its button to
 * the popup. The base class runs first on each state change and handles hiding by hideType; the
 * groups are then set on top. The button listener lives from Start to OnDestroy.
 */
#include "game/city/map/AreaLockedView.h"

#include "engine/object/SceneObject.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "game/city/MapConfig.h"
#include "game/city/map/Area.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/services/Injection.h"
#include "game/progression/globalupgrades/GlobalUpgradesPopup.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"
#include "game/ui/buttons/HyperCasualButton.h"

namespace lawn {

void AreaLockedView::DescribeType(engine::TypeBuilder<AreaLockedView>& type) {
    type.Base<AreaPropHideable>().Factory();
    DescribeConstruct(type, &AreaLockedView::Construct);
}

void AreaLockedView::VisitFields(engine::FieldVisitor& visitor) {
    AreaPropHideable::VisitFields(visitor);
    visitor.Field("lockGroup", lockGroup);
    visitor.Field("placeholderGroup", placeholderGroup);
    visitor.Field("areaNameText", areaNameText);
    visitor.Required("unlockButton", unlockButton);
}

void AreaLockedView::Construct(IConfigsProvider* configsProvider, IUIFactory* uiFactory) {
    this->configsProvider = configsProvider;
    this->uiFactory = uiFactory;
}

void AreaLockedView::SetLocked() {
    AreaPropHideable::SetLocked();
    ShowGroups(true);
}

void AreaLockedView::SetUnlocked() {
    AreaPropHideable::SetUnlocked();
    ShowGroups(false);
}

// The two groups are set as opposites, so one call leaves exactly one of them active when both are
// assigned; an unassigned group is skipped.
void AreaLockedView::ShowGroups(bool locked) {
    if (engine::SceneObject* group = lockGroup.Get()) group->SetActive(locked);
    if (engine::SceneObject* group = placeholderGroup.Get()) group->SetActive(!locked);
}

void AreaLockedView::Start() {
    Area* owner = sceneObject().GetComponentInParent<Area>(true);
    engine::Label* label = areaNameText.Get();
    // Config() throws when the map config lacks the area, and the button below is then not
    // connected.
    if (owner && label) label->SetText(owner->Config().Name);
    if (HyperCasualButton* button = unlockButton.Get())
        button->OnClickUp.Add(this, &AreaLockedView::ShowGlobalUpgradesPopup);
}

void AreaLockedView::OnDestroy() {
    if (HyperCasualButton* button = unlockButton.Get())
        button->OnClickUp.Remove(this, &AreaLockedView::ShowGlobalUpgradesPopup);
}

void AreaLockedView::ShowGlobalUpgradesPopup() {
    // The popup is looked up at each click rather than kept, so the UI may appear after this sign
    // does; until then a click does nothing.
    lawn::UI* ui = uiFactory ? uiFactory->UI() : nullptr;
    if (ui && ui->GlobalUpgradesPopup) ui->GlobalUpgradesPopup->Show();
}

}  // namespace lawn
