/*
 * Projects the pointer into the camera's local space and turns its offset from a base point into
 * an axis of length 0 to 1. Update sets the base on press, measures the drag while held and zeroes
 * the target on release. It then copies or eases that target into the value GetAxis reads. The
 * press branch has to run before the held one, which measures from the base it stores.
 */
#include "game/city/InputJoyStick.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"  // Camera.h inlines a handle to it
#include "engine/scene/Engine.h"
#include "engine/types/FieldVisitor.h"
#include "game/city/CameraAgent.h"
#include "game/city/ICameraManager.h"
#include "game/city/IInputController.h"
#include "game/core/services/Injection.h"
#include "game/core/utils/MathExtensions.h"

namespace lawn {

void InputJoyStick::DescribeType(engine::TypeBuilder<InputJoyStick>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &InputJoyStick::Construct);
}

void InputJoyStick::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("radius", radius);
    visitor.Field("camZ", camZ);
    visitor.Field("fixedInitialPosition", fixedInitialPosition);
    visitor.Field("smoothness", smoothness);
}

void InputJoyStick::Construct(IInputController* inputController, ICameraManager* cameraManager) {
    this->inputController = inputController;
    this->cameraManager = cameraManager;
}

void InputJoyStick::Update() {
    if (!inputController) return;
    if (inputController->GetPointerDown()) {
        startCamLocalPosition = ScreenToLocalCamPos();
    } else if (inputController->GetPointerHeld()) {
        // Measured before the base moves, so on this frame the drag can be longer than radius;
        // GetAxis clamps it. With radius 1 and the finger 3 away, the base moves 2 towards the
        // finger and the next frame measures 1.
        targetDragLocalCamDirection = ScreenToLocalCamPos() - startCamLocalPosition;
        float length = targetDragLocalCamDirection.Magnitude();
        // The base trails the finger so the stick never reaches past its radius.
        if (!fixedInitialPosition && length > radius)
            startCamLocalPosition += targetDragLocalCamDirection.Normalized() * (length - radius);
    } else if (inputController->GetPointerUp()) {
        // Only the target is cleared: with smoothing on, the axis eases back to zero over later
        // frames.
        targetDragLocalCamDirection = engine::Vector3::Zero();
    }
    if (smoothness < 0.0f) {
        dragLocalCamDirection = targetDragLocalCamDirection;
    } else {
        float deltaTime = engine::Engine::Current().time().deltaTime();
        // Share of the remaining gap closed this frame. A smoothness of 0.25 at 0.02 s gives 0.25.
        // The upper clamp stops a long frame from overshooting the target.
        float t = std::clamp(deltaTime * smoothness * 50.0f, 0.0f, 1.0f);
        dragLocalCamDirection = dragLocalCamDirection + (targetDragLocalCamDirection - dragLocalCamDirection) * t;
    }
}

engine::Vector2 InputJoyStick::GetAxis() const {
    engine::Vector2 flat(dragLocalCamDirection.x, dragLocalCamDirection.y);
    // A near-zero drag has no usable direction, so it yields a zero axis instead of being
    // normalized.
    engine::Vector2 direction = flat.Magnitude() > 1e-5f ? flat.Normalized() : engine::Vector2::Zero();
    float strength = std::clamp(MathExtensions::Remap(dragLocalCamDirection.Magnitude(), 0.0f, radius, 0.0f, 1.0f), 0.0f, 1.0f);
    return direction * strength;
}

engine::Vector3 InputJoyStick::ScreenToLocalCamPos() const {
    const engine::Camera* camera = cameraManager->MainCamera()->Camera();
    return inputController->ScreenToLocalCameraPosition(inputController->PointerPosition(), camZ, *camera);
}

}  // namespace lawn
