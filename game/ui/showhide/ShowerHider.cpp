/*
 * Does the bookkeeping of a show or hide and leaves the visible part to the kinds, which call
 * these versions before touching their target. Initialisation happens in Awake or on the first
 * show or hide, whichever comes earlier.
 */
#include "game/ui/showhide/ShowerHider.h"

#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"

namespace lawn {

void ShowerHider::DescribeType(engine::TypeBuilder<ShowerHider>& type) { type.Base<engine::Component>(); }

void ShowerHider::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("hideOnAwake", hideOnAwake);
    visitor.Field("showAlwaysFromZero", showAlwaysFromZero);
    visitor.Field("defaultDuration", defaultDuration);
}

void ShowerHider::Show(float duration) {
    (void)duration;
    TryInitialize();
    isShown = true;
    // The flag is already set, so a listener that asks IsShown gets the new value.
    OnShown.Invoke();
}

void ShowerHider::Hide(float duration) {
    (void)duration;
    TryInitialize();
    isShown = false;
    OnHidden.Invoke();
}

// The qualified call bypasses virtual dispatch; a plain Show would start the kind's animation.
void ShowerHider::ShowNow() { ShowerHider::Show(defaultDuration); }

void ShowerHider::HideNow() { ShowerHider::Hide(defaultDuration); }

void ShowerHider::Awake() { TryInitialize(); }

void ShowerHider::OnDestroy() {
    if (isInitialized) KillTweens();
}

void ShowerHider::Initialize() {
    // Flag and id are set before HideNow, which calls TryInitialize again and would otherwise
    // recurse without end.
    isInitialized = true;
    tweenId = InstanceId();
    if (hideOnAwake) HideNow();
}

void ShowerHider::TryInitialize() {
    if (!isInitialized) Initialize();
}

void ShowerHider::KillTweens() const { engine::Tweens::Kill(tweenId); }

engine::Sequence ShowerHider::NewSequence() {
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.SetId(tweenId).SetTarget(this);
    return sequence;
}

}  // namespace lawn
