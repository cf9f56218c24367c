#include "game/ui/results/AreasMapItem.h"

#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

namespace lawn {

void AreasMapItem::DescribeType(engine::TypeBuilder<AreasMapItem>& type) {
    type.Base<engine::Component>().Factory();
}

void AreasMapItem::VisitFields(engine::FieldVisitor& visitor) {
    engine::Component::VisitFields(visitor);
    visitor.Field("Id", Id);
    visitor.Required("image", image);
    visitor.Field("animationDuration", animationDuration);
}

void AreasMapItem::Awake() { Initialize(); }

void AreasMapItem::Initialize() {
    // Guards initialColor: a second reading could catch a colour from the middle of a pulse.
    if (isInitialized) return;
    isInitialized = true;
    KillHighlight();
    if (image) initialColor = image->color();
}

void AreasMapItem::StartHighlight() {
    // Covers a highlight requested before Awake has run.
    Initialize();
    if (!image) return;
    image->SetColor(initialColor);
    KillHighlight();
    areaTween = engine::Tweens::NewSequence();
    // With a duration of 0.15 one round is 0.15 s to white, 0.15 s back and 0.45 s of rest, 0.75 s
    // in all.
    areaTween.Append(engine::TweenColor(*image, engine::Color(1, 1, 1, 1), animationDuration))
        .Append(engine::TweenColor(*image, initialColor, animationDuration))
        .AppendInterval(3 * animationDuration)
        .SetLoops(-1, engine::LoopType::Restart);
}

// The colour stays wherever the pulse was.
void AreasMapItem::StopHighlight() { KillHighlight(); }
void AreasMapItem::OnDisable() { KillHighlight(); }
void AreasMapItem::OnDestroy() { KillHighlight(); }

void AreasMapItem::KillHighlight() {
    areaTween.Kill();
    areaTween = {};
}

}  // namespace lawn
