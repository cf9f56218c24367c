#include "game/tutorials/views/TutorialViewTap.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/city/ICameraManager.h"
#include "game/core/services/Injection.h"
#include "game/ui/IUIFactory.h"

namespace lawn {

namespace {
constexpr engine::Vector2 FingerRestPosition{10.0f, 10.0f};
}

void TutorialViewTap::DescribeType(engine::TypeBuilder<TutorialViewTap>& type) {
    type.Base<TutorialView>().Factory();
    DescribeConstruct(type, &TutorialViewTap::Construct);
}

void TutorialViewTap::VisitFields(engine::FieldVisitor& visitor) {
    TutorialView::VisitFields(visitor);
    visitor.Required("clickSplash", clickSplash);
    visitor.Field("fingerScaleMultiplier", fingerScaleMultiplier);
    visitor.Field("circleScaleMultiplier", circleScaleMultiplier);
}

void TutorialViewTap::Construct(IUIFactory* uiFactory, ICameraManager* cameraManager) {
    this->uiFactory = uiFactory;
    this->cameraManager = cameraManager;
}

// The splash gives the id if there is one, otherwise the finger. An id of 0 means neither exists,
// and then Play has nothing to animate and the kills are skipped.
void TutorialViewTap::Initialize() {
    CanvasGroupFader::Initialize();
    rectTransform = engine::RectTransform::Of(sceneObject());
    // Never the fader's own id, whose kills would end the loop.
    tapTweenId = clickSplash ? clickSplash->InstanceId() : finger ? finger->InstanceId() : 0;
}

void TutorialViewTap::Show(engine::Transform* target) {
    SetTarget(target);
    Show();
}

void TutorialViewTap::SetTarget(engine::Transform* target) { this->target = engine::Ref<engine::Transform>(target); }

void TutorialViewTap::Update() {
    TutorialView::Update();
    // A target that was never set or no longer exists leaves the view at its last position, as
    // does a failed projection below.
    if (!target || !IsShown() || !rectTransform) return;
    engine::Vector2 point;
    if (TryGetCanvasPoint(uiFactory, cameraManager, target->position(), point)) rectTransform->SetAnchoredPosition(point);
}

void TutorialViewTap::Play() {
    // Without this, tapTweenId could still be 0 here: the loops would start under that id and
    // Stop, which skips 0, would not end them.
    TryInitialize();
    TutorialView::Play();
    // Ends the loops of an earlier Play, which would otherwise keep driving the same finger and
    // splash alongside the new ones.
    if (tapTweenId != 0) engine::Tweens::Kill(tapTweenId);
    if (finger) {
        finger->SetAnchoredPosition(FingerRestPosition);
        finger->SetLocalScale(engine::Vector3::One());
        // The press and the return take one duration each. SetUpdate(true) is what frees the loop
        // from the time scale, and the splash sequence needs it too, or the two would drift apart
        // during a pause.
        engine::Tweens::NewSequence()
            .Append(engine::TweenAnchorPos(*finger, engine::Vector2::Zero(), duration).SetEase(engine::Ease::Linear))
            .Join(engine::TweenScale(*finger, fingerScaleMultiplier, duration).SetEase(engine::Ease::Linear))
            .Append(engine::TweenAnchorPos(*finger, FingerRestPosition, duration).SetEase(engine::Ease::Linear))
            .Join(engine::TweenScale(*finger, 1.0f, duration).SetEase(engine::Ease::Linear))
            .SetLoops(-1, engine::LoopType::Restart)
            .SetId(tapTweenId)
            .SetUpdate(true);
    }
    if (clickSplash) {
        clickSplash->SetLocalScale(engine::Vector3::Zero());
        // The interval matches the finger's approach and the two halves match its return. With a
        // duration of 0.4 the splash starts at 0.4, peaks at 0.6 and is gone at 0.8, when both
        // loops restart.
        engine::Tweens::NewSequence()
            .AppendInterval(duration)
            .Append(engine::TweenScale(*clickSplash, circleScaleMultiplier, duration / 2.0f))
            .Append(engine::TweenScale(*clickSplash, 0.0f, duration / 2.0f))
            .SetLoops(-1, engine::LoopType::Restart)
            .SetId(tapTweenId)
            .SetUpdate(true);
    }
}

void TutorialViewTap::Stop() {
    TutorialView::Stop();
    if (tapTweenId != 0) engine::Tweens::Kill(tapTweenId);
}

}  // namespace lawn
