#include "game/ui/popups/UIPopup.h"

#include "engine/core/Errors.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/core/services/Injection.h"
#include "game/core/time/ITimeController.h"
#include "game/ui/buttons/HyperCasualButton.h"

namespace lawn {

void UIPopup::DescribeType(engine::TypeBuilder<UIPopup>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &UIPopup::Construct);
}

void UIPopup::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("canvasGroup", canvasGroup);
    visitor.Field("content", content);
    visitor.Field("closeButton", closeButton);
    visitor.Field("autoPauseTime", autoPauseTime);
}

void UIPopup::Construct(ITimeController* timeController) { this->timeController = timeController; }

void UIPopup::Awake() {
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) throw engine::InvalidOperationError("A popup needs a canvas group");
    // Must be set before HideNow, which kills tweens by this id.
    tweenId = InstanceId();
    HideNow();
    if (closeButton) closeButton->OnClickUp.Add(this, &UIPopup::OnCloseButtonClickUp);
}

void UIPopup::OnDestroy() {
    engine::Tweens::Kill(tweenId);
    if (closeButton) closeButton->OnClickUp.Remove(this, &UIPopup::OnCloseButtonClickUp);
}

void UIPopup::OnCloseButtonClickUp() { Hide(); }

void UIPopup::SetInputEnabled(bool value) {
    canvasGroup->blocksRaycasts = value;
    canvasGroup->interactable = value;
}

// The hidden state without a fade, used by Awake. It still invokes OnClosed and OnHide, but unlike
// Hide it leaves game time alone.
void UIPopup::HideNow() {
    isOpen = false;
    SetInputEnabled(false);
    engine::Tweens::Kill(tweenId);
    canvasGroup->SetAlpha(0.0f);
    sceneObject().SetActive(false);
    OnClosed.Invoke();
    OnHide();
}

// The fade and the pop start from wherever a previous show or hide left them.
void UIPopup::Show() {
    isOpen = true;
    sceneObject().SetActive(true);
    SetInputEnabled(true);
    // Also drops the callback of an unfinished Hide, which would otherwise deactivate the popup
    // just shown.
    engine::Tweens::Kill(tweenId);
    // Alpha and scale run together for 0.1 s, then the scale settles from 1.1 to 1.0 in another
    // 0.1 s. Unscaled time keeps this moving when autoPauseTime pauses the game below.
    engine::Tweens::NewSequence()
        .Append(engine::TweenFade(*canvasGroup, 1.0f, 0.1f))
        .Join(engine::TweenScale(transform(), 1.1f, 0.1f))
        .Append(engine::TweenScale(transform(), 1.0f, 0.1f))
        .SetId(tweenId)
        .SetTarget(this)
        .SetUpdate(true);
    OnOpened.Invoke();
    OnShow();
    if (autoPauseTime) timeController->PauseTime();
}

// Closed at once for every listener; only the fade-out takes its time.
void UIPopup::Hide() {
    isOpen = false;
    // Input goes off before the fade, so a popup on its way out takes no more clicks.
    SetInputEnabled(false);
    engine::Tweens::Kill(tweenId);
    engine::Tweens::NewSequence()
        .Append(engine::TweenFade(*canvasGroup, 0.0f, 0.2f))
        .AppendCallback([this] { sceneObject().SetActive(false); })
        .SetId(tweenId)
        .SetTarget(this)
        .SetUpdate(true);
    OnClosed.Invoke();
    OnHide();
    if (autoPauseTime) timeController->PlayNormalTime();
}

// Undoes HideCloseButton, and also reactivates the button's own object, which a subclass may have
// switched off. closeButton must be set.
void UIPopup::ShowCloseButton() {
    closeButton->sceneObject().SetActive(true);
    if (engine::RectTransform* base = closeButton->BaseRect()) base->sceneObject().SetActive(true);
    closeButton->Activate();
}

// Leaves the button's own object active; only its base rect, if it has one, is hidden.
void UIPopup::HideCloseButton() {
    closeButton->Deactivate();
    if (engine::RectTransform* base = closeButton->BaseRect()) base->sceneObject().SetActive(false);
}

// Null when there is no close button or it has no child.
engine::Transform* UIPopup::CloseButtonTransform() const {
    if (!closeButton || closeButton->transform().ChildCount() == 0) return nullptr;
    return closeButton->transform().GetChild(0);
}

}  // namespace lawn
