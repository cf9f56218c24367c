/*
 * Switches between two groups as the area's state changes and writes the area's name once at
 * start. The base class first shows or hides the whole sign by its hideType, then ShowGroups picks
 * the lock or the placeholder. SetBought is not overridden, so for a bought area only the base's
 * rule applies.
 */
#include "game/city/map/AreaLockedView.h"

#include "engine/object/SceneObject.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "game/city/MapConfig.h"
#include "game/city/map/Area.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/services/Injection.h"
#include "game/ui/IUIFactory.h"

namespace lawn {

void AreaLockedView::DescribeType(engine::TypeBuilder<AreaLockedView>& type) {
    type.Base<AreaPropHideable>().Factory();
    DescribeConstruct(type, &AreaLockedView::Construct);
}

void AreaLockedView::VisitFields(engine::FieldVisitor& visitor) {
    // Without the base call hideType would not be visited for this sign.
    AreaPropHideable::VisitFields(visitor);
    visitor.Field("lockGroup", lockGroup);
    visitor.Field("placeholderGroup", placeholderGroup);
    visitor.Field("areaNameText", areaNameText);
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

void AreaLockedView::ShowGroups(bool locked) {
    // Either group may be unset; the other is still switched.
    if (engine::SceneObject* group = lockGroup.Get()) group->SetActive(locked);
    if (engine::SceneObject* group = placeholderGroup.Get()) group->SetActive(!locked);
}

// The unlock button that opens the global upgrades popup joins here once the UI has buttons
// and that popup.
void AreaLockedView::Start() {
    Area* owner = sceneObject().GetComponentInParent<Area>(true);
    engine::Label* label = areaNameText.Get();
    // Config throws when the map config has no entry for the area.
    if (owner && label) label->SetText(owner->Config().Name);
}

}  // namespace lawn
