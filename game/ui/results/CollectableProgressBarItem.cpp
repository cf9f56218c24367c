#include "game/ui/results/CollectableProgressBarItem.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Image.h"

namespace lawn {

namespace {
constexpr float PopupScale = 1.25f;
constexpr float PopupHalfDuration = 0.15f;
}  // namespace

void CollectableProgressBarItem::DescribeType(engine::TypeBuilder<CollectableProgressBarItem>& type) {
    type.Base<engine::Component>().Factory();
}

void CollectableProgressBarItem::VisitFields(engine::FieldVisitor& visitor) { visitor.Required("icon", icon); }

void CollectableProgressBarItem::MakeEmpty() {
    if (icon) icon->sceneObject().SetActive(false);
}

void CollectableProgressBarItem::MakeCollected() {
    if (icon) icon->sceneObject().SetActive(true);
}

void CollectableProgressBarItem::SetSprite(engine::Sprite* sprite) {
    if (icon) icon->SetSprite(sprite);
}

void CollectableProgressBarItem::SetColor(engine::Color color) {
    if (icon) icon->SetColor(color);
}

// Killing the running pop first keeps two sequences from driving one scale. A full pop goes to
// 1.25 and back to 1 in 2 x 0.15 = 0.3 seconds.
void CollectableProgressBarItem::Popup() {
    engine::Tweens::Kill(this);
    engine::Tweens::NewSequence()
        .Append(engine::TweenScale(transform(), PopupScale, PopupHalfDuration))
        .Append(engine::TweenScale(transform(), 1.0f, PopupHalfDuration))
        .SetId(this)
        .SetTarget(this);
}

// Uses the id set in Popup, so no pop outlives the item.
void CollectableProgressBarItem::OnDestroy() { engine::Tweens::Kill(this); }

}  // namespace lawn
