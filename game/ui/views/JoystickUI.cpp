/*
 * Moves a ring and a knob with the pointer, in one of two modes. With alwaysVisible the pair jumps
 * to the press and returns to its anchored origin on release; otherwise it is switched on at the
 * press and off at the release. Update handles press and release and keeps isFirstClickOnScene set
 * for the drag in between, and LateUpdate reads that flag to move the knob. Both need the input
 * controller from Construct and do nothing without it.
 */
#include "game/ui/views/JoystickUI.h"

#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/city/ICameraManager.h"
#include "game/city/IInputController.h"
#include "game/city/IInputJoyStick.h"
#include "game/core/services/Injection.h"
#include "game/core/utils/GeometryExtensions.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"

namespace lawn {

void JoystickUI::DescribeType(engine::TypeBuilder<JoystickUI>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &JoystickUI::Construct);
}

void JoystickUI::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("outline", outline);
    visitor.Field("point", point);
    visitor.Field("radius", radius);
    visitor.Field("alwaysVisible", alwaysVisible);
    visitor.Field("popupScale", popupScale);
    visitor.Field("popupDuration", popupDuration);
}

void JoystickUI::Construct(IInputJoyStick* inputJoyStick, IUIFactory* uiFactory, IInputController* inputController,
                           ICameraManager* cameraManager) {
    this->inputJoyStick = inputJoyStick;
    this->uiFactory = uiFactory;
    this->inputController = inputController;
    this->cameraManager = cameraManager;
}

void JoystickUI::Start() {
    if (alwaysVisible) Show();
}

void JoystickUI::OnEnable() {
    // A popup joystick starts hidden on every enable, so one disabled in the middle of a drag does
    // not come back still showing.
    if (!alwaysVisible) Hide();
}

void JoystickUI::OnDisable() {
    if (alwaysVisible) ResetPosition();
}

void JoystickUI::OnDestroy() { popTween.Kill(); }

void JoystickUI::Show() {
    if (outline) outline->sceneObject().SetActive(true);
    if (point) point->sceneObject().SetActive(true);
}

void JoystickUI::Hide() {
    if (outline) outline->sceneObject().SetActive(false);
    if (point) point->sceneObject().SetActive(false);
}

void JoystickUI::ResetPosition() {
    // Zero is the anchored position, relative to the anchors in the parent, while Update and
    // LateUpdate place the same rectangles in world space.
    if (point) point->SetAnchoredPosition(engine::Vector2::Zero());
    if (outline) outline->SetAnchoredPosition(engine::Vector2::Zero());
}

// Drops the current drag: LateUpdate stops moving the knob until the next press on the scene sets
// the flag again.
void JoystickUI::RemoveFirstClickOnScene() { isFirstClickOnScene = false; }

void JoystickUI::Update() {
    if (!inputController) return;
    bool downOnScene = inputController->GetPointerDownOnScene();
    if (!isFirstClickOnScene && downOnScene) isFirstClickOnScene = true;
    if (isFirstClickOnScene && downOnScene) {
        if (alwaysVisible) {
            engine::Vector3 touch;
            if (TryGetTouchWorldPosition(touch)) {
                // Ring and knob get the same point, so the drag starts with the knob in the centre
                // and LateUpdate measures from there.
                if (outline) outline->SetPosition(touch);
                if (point) point->SetPosition(touch);
            }
        } else {
            Show();
        }
        Pop();
        return;
    }
    if (inputController->GetPointerUp()) {
        if (alwaysVisible) {
            ResetPosition();
            Pop();
        } else {
            Hide();
        }
        isFirstClickOnScene = false;
    }
}

void JoystickUI::LateUpdate() {
    // The flag keeps a pointer held down since a press off the scene from dragging the knob.
    if (!isFirstClickOnScene || !inputController || !inputController->GetPointerHeld() || !point || !outline) return;
    engine::Vector3 touch;
    if (!TryGetTouchWorldPosition(touch)) return;
    // The ring's position is the centre and radius the reach, both in world units, so scaling the
    // canvas does not scale the reach.
    point->SetPosition(GeometryExtensions::ClosestPointOnSphere(outline->position(), touch, radius));
}

// Reads inputController without a test, so callers check it first, as Update and LateUpdate do. On
// false, position is left untouched.
bool JoystickUI::TryGetTouchWorldPosition(engine::Vector3& position) const {
    lawn::UI* ui = uiFactory ? uiFactory->UI() : nullptr;
    engine::Canvas* canvas = ui ? ui->Canvas : nullptr;
    engine::Camera* camera = cameraManager ? cameraManager->UICamera() : nullptr;
    if (!canvas || !camera) return false;
    // The canvas plane distance serves as the depth in front of the UI camera, which puts the
    // point on the canvas plane. The result is in the camera's local space and still has to be
    // turned into world space.
    engine::Vector3 local =
        inputController->ScreenToLocalCameraPosition(inputController->PointerPosition(), canvas->planeDistance, *camera);
    position = camera->transform().TransformPoint(local);
    return true;
}

void JoystickUI::Pop() {
    // A pop still running would drive the same scales as the new one. Cutting it short leaves no
    // lasting change, since the new sequence ends at scale 1 from wherever it starts.
    popTween.Kill();
    float half = popupDuration / 2.0f;
    popTween = engine::Tweens::NewSequence();
    for (engine::RectTransform* rect : {outline, point}) {
        if (!rect) continue;
        // Inserting at fixed times makes ring and knob swell together. With the defaults both grow
        // to 1.02 from 0 to 0.15 s and shrink back to 1 from 0.15 to 0.3 s.
        popTween.Insert(0.0f, engine::TweenScale(*rect, popupScale, half));
        popTween.Insert(half, engine::TweenScale(*rect, 1.0f, half));
    }
}

}  // namespace lawn
