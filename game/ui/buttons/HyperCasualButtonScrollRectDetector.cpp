/*
 * On waking, looks up the closest scroll view above this object and passes it to the button beside
 * it. If either is missing, the button is left as it was.
 */
#include "game/ui/buttons/HyperCasualButtonScrollRectDetector.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/buttons/HyperCasualButton.h"

namespace lawn {

void HyperCasualButtonScrollRectDetector::DescribeType(
    engine::TypeBuilder<HyperCasualButtonScrollRectDetector>& type) {
    type.Base<engine::Component>().Factory();
}

void HyperCasualButtonScrollRectDetector::Awake() {
    engine::SceneObject* parent = sceneObject().parent();
    // The search starts at the parent, so a scroll view on this object itself is not considered.
    engine::ScrollRect* scroll = parent ? parent->GetComponentInParent<engine::ScrollRect>(true) : nullptr;
    if (!scroll) return;
    if (auto* button = GetComponent<HyperCasualButton>()) button->SetScrollRect(scroll);
}

}  // namespace lawn
