/*
 * Turns the pointer's movement between frames into an eased axis, dropping input while two or more
 * touches are down. Update keeps the last projected position and compares each held frame with it.
 * A zero lastPosition means there is nothing to compare with, so the next held frame only records
 * where the pointer is.
 */
#include "game/city/InputSlider.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"  // Camera.h inlines a handle to it
#include "engine/types/FieldVisitor.h"
#include "game/city/CameraAgent.h"
#include "game/city/ICameraManager.h"
#include "game/city/IInputController.h"
#include "game/core/services/Injection.h"

namespace lawn {

namespace {
// Compared with squared lengths, so this stands for a length of 1e-5.
constexpr float NoPositionSqr = 1e-10f;
// A step longer than this in one frame is a jump of the finger, not a drag.
constexpr float MaxDragStepSqr = 1.0f;
}  // namespace

void InputSlider::DescribeType(engine::TypeBuilder<InputSlider>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &InputSlider::Construct);
}

void InputSlider::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("speed", speed);
    visitor.Field("smoothness", smoothness);
    visitor.Field("camZ", camZ);
}

void InputSlider::Construct(IInputController* inputController, ICameraManager* cameraManager) {
    this->inputController = inputController;
    this->cameraManager = cameraManager;
}

void InputSlider::Update() {
    if (!inputController) return;
    if (engine::Input::touchCount() >= 2) {
        // Clearing lastPosition as well makes the finger that stays down start afresh, rather than
        // drag from where it was before the second touch.
        axis = lastPosition = engine::Vector3::Zero();
        return;
    }
    if (inputController->GetPointerDown()) lastPosition = ScreenToLocalCamPos();
    if (inputController->GetPointerHeld()) {
        engine::Vector3 position = ScreenToLocalCamPos();
        // Either case only moves the reference point; the axis keeps its value for this frame.
        if (lastPosition.SqrMagnitude() < NoPositionSqr || (position - lastPosition).SqrMagnitude() > MaxDragStepSqr) {
            lastPosition = position;
            return;
        }
        engine::Vector3 delta = position - lastPosition;
        lastPosition = position;
        float s = std::clamp(smoothness, 0.0f, 1.0f);
        // With speed 3 and smoothness 0.25, a steady step of 0.1 has a target of 0.3: the axis
        // goes from 0 to 0.075, then to about 0.131. The easing is per frame, not per second.
        axis = axis + (delta * speed - axis) * s;
    }
    if (inputController->GetPointerUp()) axis = lastPosition = engine::Vector3::Zero();
}

engine::Vector3 InputSlider::ScreenToLocalCamPos() const {
    const engine::Camera* camera = cameraManager->MainCamera()->Camera();
    return inputController->ScreenToLocalCameraPosition(inputController->PointerPosition(), camZ, *camera);
}

}  // namespace lawn
