/*
 * The view places itself over a world position, loops a press animation and counts pointer presses
 * until it hides. Show projects the position onto the canvas once, so the view does not follow
 * something that moves afterwards. Play builds two separate sequences, one for the finger and one
 * for the splash, whose equal lengths keep them in step. Both carry the view's transform as id,
 * which lets Stop end them with one kill.
 */
#include "game/tutorials/views/TutorialViewMultiTaps.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/city/ICameraManager.h"
#include "game/city/IInputController.h"
#include "game/core/services/Injection.h"
#include "game/ui/IUIFactory.h"

namespace lawn {

namespace {
constexpr engine::Vector2 FingerRestPosition{10.0f, 10.0f};
}

void TutorialViewMultiTaps::DescribeType(engine::TypeBuilder<TutorialViewMultiTaps>& type) {
    type.Base<TutorialView>().Factory();
    DescribeConstruct(type, &TutorialViewMultiTaps::Construct);
}

void TutorialViewMultiTaps::VisitFields(engine::FieldVisitor& visitor) {
    TutorialView::VisitFields(visitor);
    visitor.Field("clickSplash", clickSplash);
    visitor.Field("textField", textField);
    visitor.Field("fingerScaleMultiplier", fingerScaleMultiplier);
    visitor.Field("circleScaleMultiplier", circleScaleMultiplier);
    visitor.Field("tapsAmountToHide", tapsAmountToHide);
}

void TutorialViewMultiTaps::Construct(IUIFactory* uiFactory, ICameraManager* cameraManager) {
    this->uiFactory = uiFactory;
    this->cameraManager = cameraManager;
}

void TutorialViewMultiTaps::Initialize() {
    CanvasGroupFader::Initialize();
    rectTransform = engine::RectTransform::Of(sceneObject());
    // Kept so that ResetText can bring back the label's own text after SetText has replaced it.
    if (textField) initialText = textField->text();
}

void TutorialViewMultiTaps::Update() {
    // The base update runs first; the press count below is added on top of it.
    TutorialView::Update();
    if (!inputController || !inputController->GetPointerDown()) return;
    // Never reset: once hidden by taps, the view stays hidden for good.
    ++currentTapsCount;
    // The comparison is strict: with the default 5, the first five presses leave the view up and
    // the sixth hides it.
    if (currentTapsCount > tapsAmountToHide) Hide();
}

void TutorialViewMultiTaps::Show(engine::Vector3 worldPosition) {
    // rectTransform is found in Initialize, so without this a first Show could not position the
    // view.
    TryInitialize();
    engine::Vector2 point;
    // If the position cannot be projected, the view is still shown, at the place it had before.
    if (rectTransform && TryGetCanvasPoint(uiFactory, cameraManager, worldPosition, point))
        rectTransform->SetAnchoredPosition(point);
    Show();
}

void TutorialViewMultiTaps::SetText(const std::string& value) {
    if (textField) textField->SetText(value);
}

void TutorialViewMultiTaps::ResetText() { SetText(initialText); }

void TutorialViewMultiTaps::Play() {
    Stop();
    TutorialView::Play();
    if (finger) {
        finger->SetAnchoredPosition(FingerRestPosition);
        finger->SetLocalScale(engine::Vector3::One());
        // One loop lasts twice the duration: the finger moves to zero while shrinking, then
        // returns to rest while growing back to 1. Join runs the scaling alongside the move added
        // just before it.
        engine::Tweens::NewSequence()
            .Append(engine::TweenAnchorPos(*finger, engine::Vector2::Zero(), duration).SetEase(engine::Ease::Linear))
            .Join(engine::TweenScale(*finger, fingerScaleMultiplier, duration).SetEase(engine::Ease::Linear))
            .Append(engine::TweenAnchorPos(*finger, FingerRestPosition, duration).SetEase(engine::Ease::Linear))
            .Join(engine::TweenScale(*finger, 1.0f, duration).SetEase(engine::Ease::Linear))
            .SetLoops(-1, engine::LoopType::Restart)
            .SetId(&transform());
    }
    if (clickSplash) {
        // Starts at zero scale so that no splash is visible during the opening interval.
        clickSplash->SetLocalScale(engine::Vector3::Zero());
        // Waits out the finger's approach, then grows and shrinks in half a duration each. With a
        // duration of 0.5 that is 0.5 + 0.25 + 0.25 = 1 second, the same as the finger's loop, so
        // the splash opens just as the finger arrives. A change to one sequence's timing needs a
        // matching change in the other.
        engine::Tweens::NewSequence()
            .AppendInterval(duration)
            .Append(engine::TweenScale(*clickSplash, circleScaleMultiplier, duration / 2.0f))
            .Append(engine::TweenScale(*clickSplash, 0.0f, duration / 2.0f))
            .SetLoops(-1, engine::LoopType::Restart)
            .SetId(&transform());
    }
}

void TutorialViewMultiTaps::Stop() {
    TutorialView::Stop();
    engine::Tweens::Kill(&transform());
}

}  // namespace lawn
