/*
 * While playing, the view projects its finger and the current goal object onto the canvas and
 * moves the finger one speed-limited step towards that goal. SetTargets stores both objects as
 * Refs and places the finger on the first. Update then swaps the goal when the finger gets near
 * it, and stops and hides the view once either object is gone. isMovingForward picks which object
 * is the goal, and isPlaying gates the whole update.
 */
#include "game/tutorials/views/TutorialViewMerge.h"

#include <cmath>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "game/city/ICameraManager.h"
#include "game/core/services/Injection.h"
#include "game/ui/IUIFactory.h"

namespace lawn {

void TutorialViewMerge::DescribeType(engine::TypeBuilder<TutorialViewMerge>& type) {
    type.Base<TutorialView>().Factory();
    DescribeConstruct(type, &TutorialViewMerge::Construct);
}

void TutorialViewMerge::VisitFields(engine::FieldVisitor& visitor) {
    TutorialView::VisitFields(visitor);
    visitor.Field("speed", speed);
    // Compared with a squared canvas distance, so the default 25 means the finger turns within 5
    // units of its goal.
    visitor.Field("changeDirectionMinDistance", changeDirectionMinDistance);
    visitor.Field("pauseMinDistance", pauseMinDistance);
}

void TutorialViewMerge::Construct(IUIFactory* uiFactory, ICameraManager* cameraManager) {
    this->uiFactory = uiFactory;
    this->cameraManager = cameraManager;
}

bool TutorialViewMerge::TryGetCanvasPoint(engine::Vector3 worldPosition, engine::Vector2& point) const {
    return TutorialView::TryGetCanvasPoint(uiFactory, cameraManager, worldPosition, point);
}

void TutorialViewMerge::SetTargets(engine::Transform* from, engine::Transform* to) {
    this->from = engine::Ref<engine::Transform>(from);
    this->to = engine::Ref<engine::Transform>(to);
    isMovingForward = true;
    engine::Vector2 point;
    // Without a finger, a start object or a canvas point the finger stays where it is, but both
    // targets are already stored, so Update can still steer.
    if (finger && from && TryGetCanvasPoint(from->position(), point)) finger->SetAnchoredPosition(point);
}

void TutorialViewMerge::Play() {
    Stop();
    TutorialView::Play();
}

void TutorialViewMerge::Stop() {
    TutorialView::Stop();
    engine::Tweens::Kill(&transform());
}

// Steers instead of closing on release: the player's own drag is what this view shows.
void TutorialViewMerge::Update() {
    if (!isPlaying) return;
    if (!from || !to) {
        Stop();
        Hide();
        return;
    }
    engine::Vector2 goal;
    engine::Vector2 current;
    if (!finger || !TryGetCanvasPoint((isMovingForward ? to : from)->position(), goal) ||
        !TryGetCanvasPoint(finger->position(), current))
        return;
    const float d2 = (goal - current).SqrMagnitude();
    // Height is ignored: an offset of (0.6, 5, 0) gives w2 = 0.36, which counts as close under the
    // default 1.
    const engine::Vector3 apart = to->position() - from->position();
    const float w2 = apart.x * apart.x + apart.z * apart.z;
    // With the objects this close the finger would reach both goals at once and flip direction
    // every frame, so it rests once it has arrived.
    if (w2 < pauseMinDistance && d2 < changeDirectionMinDistance) return;
    const engine::Vector2 toGoal = goal - finger->anchoredPosition();
    const float distance = std::sqrt(toGoal.SqrMagnitude());
    const float step = speed * engine::Engine::Current().time().unscaledDeltaTime();
    // A step that would overshoot lands on the goal. Otherwise the offset is scaled: (3, 4) has
    // length 5, so a step of 1 adds (0.6, 0.8).
    if (distance > 0.00001f)
        finger->SetAnchoredPosition(step >= distance ? goal : finger->anchoredPosition() + toGoal * (step / distance));
    // d2 was measured before the step, so the turn comes on the update after the finger gets
    // within range.
    if (d2 < changeDirectionMinDistance) isMovingForward = !isMovingForward;
}

}  // namespace lawn
