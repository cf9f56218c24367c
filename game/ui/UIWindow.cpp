/*
 * Switches a panel between open and closed by driving its canvas group's alpha and input flags
 * together with its scale. Each open and close first makes sure the parts are cached, then
 * replaces any running animation, updates isOpen and finally runs the derived window's hooks. The
 * static OnOpen event links the windows: each one listens from Awake to OnDestroy and closes
 * itself when another announces an opening.
 */
#include "game/ui/UIWindow.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/utils/EasingFunctionsSingle.h"

namespace lawn {

namespace {
constexpr float kBackOvershoot = 1.70158f;
const engine::Vector3 kClosedScale{0.9f, 0.9f, 0.9f};
}  // namespace

engine::Event<UIWindow*> UIWindow::OnOpen;

void UIWindow::DescribeType(engine::TypeBuilder<UIWindow>& type) { type.Base<engine::Component>(); }

void UIWindow::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("animationTime", animationTime);
    visitor.Field("closeOnStart", closeOnStart);
}

void UIWindow::Awake() {
    CacheParts();
    OnOpen.Add(this, &UIWindow::OnAnyWindowOpen);
}

// A window fades through the canvas group of its own object; one that has none gets one, so a
// window is never left without the group every open and close writes to.
void UIWindow::CacheParts() {
    if (canvasGroup && baseRect) return;
    canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = sceneObject().AddComponent<engine::CanvasGroup>();
    baseRect = &engine::RectTransform::Ensure(sceneObject());
}

void UIWindow::Start() {
    // Closing here also runs RemoveEvents and Close for a window that was never opened, so those
    // hooks must cope without an earlier SignEvents or Open.
    if (closeOnStart)
        CloseNow();
    else
        OpenNow();
}

void UIWindow::OnDestroy() {
    RemoveEvents();
    // OnOpen is static and outlives the window, so the subscription made in Awake has to be taken
    // back here.
    OnOpen.Remove(this, &UIWindow::OnAnyWindowOpen);
}

void UIWindow::OnAnyWindowOpen(UIWindow* window) {
    // The opening window receives its own announcement and must ignore it. The isOpen test keeps
    // windows that are already closed from running their close hooks again.
    if (window != this && isOpen) CloseAnimated();
}

void UIWindow::OpenNow() {
    CacheParts();
    sceneObject().SetActive(true);
    // A routine still running from an earlier open or close would overwrite the alpha and scale
    // set below.
    StopMenuAnimation();
    canvasGroup->SetAlpha(1.0f);
    baseRect->SetLocalScale(engine::Vector3::One());
    SetInputEnabled(true);
    isOpen = true;
    OnOpen.Invoke(this);
    SignEvents();
    Open();
}

void UIWindow::OpenAnimated() {
    CacheParts();
    sceneObject().SetActive(true);
    StartMenuAnimation(1.0f, engine::Vector3::One());
    SetInputEnabled(true);
    isOpen = true;
    OnOpen.Invoke(this);
    SignEvents();
    Open();
}

void UIWindow::CloseNow() {
    CacheParts();
    StopMenuAnimation();
    canvasGroup->SetAlpha(0.0f);
    baseRect->SetLocalScale(kClosedScale);
    sceneObject().SetActive(false);
    SetInputEnabled(false);
    isOpen = false;
    RemoveEvents();
    Close();
}

void UIWindow::CloseAnimated() {
    CacheParts();
    StartMenuAnimation(0.0f, kClosedScale);
    // Input is cut off at the start of the fade, so a window that is still visible while closing
    // no longer takes clicks.
    SetInputEnabled(false);
    isOpen = false;
    RemoveEvents();
    Close();
}

void UIWindow::SetInputEnabled(bool value) {
    canvasGroup->blocksRaycasts = value;
    canvasGroup->interactable = value;
}

void UIWindow::StopMenuAnimation() {
    StopCoroutine(menuAnimation);
    menuAnimation = {};
}

void UIWindow::StartMenuAnimation(float endAlpha, engine::Vector3 endScale) {
    StopMenuAnimation();
    menuAnimation = StartCoroutine(MenuAnimation(endAlpha, endScale));
}

// The eased factor is clamped, so the ease's overshoot is cut off: the end values are reached
// early and held until animationTime has passed.
engine::Routine UIWindow::MenuAnimation(float endAlpha, engine::Vector3 endScale) {
    float elapsed = 0.0f;
    // Starting from the current values lets a close that interrupts an open continue without a
    // jump. For example, closing from alpha 1 and scale 1 gives alpha 0.5 and scale 0.95 at k =
    // 0.5.
    const float startAlpha = canvasGroup->alpha();
    const engine::Vector3 startScale = baseRect->localScale();
    while (elapsed < animationTime) {
        // The step is added after the loop test, so the last ratio can exceed 1; the clamp still
        // keeps k at 1 or below.
        elapsed += engine::Engine::Current().time().unscaledDeltaTime();
        const float k = std::clamp(EasingFunctionsSingle::EaseOutBack(elapsed / animationTime, kBackOvershoot), 0.0f, 1.0f);
        canvasGroup->SetAlpha(startAlpha + k * (endAlpha - startAlpha));
        baseRect->SetLocalScale({startScale.x + k * (endScale.x - startScale.x),
                                 startScale.y + k * (endScale.y - startScale.y),
                                 startScale.z + k * (endScale.z - startScale.z)});
        co_await engine::NextFrame{};
    }
    // The final alpha tells the two directions apart: a finished close ends at 0 and deactivates
    // the object, a finished open ends at 1 and stays active.
    if (canvasGroup->alpha() <= 0.0f) sceneObject().SetActive(false);
}

}  // namespace lawn
