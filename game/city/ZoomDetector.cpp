/*
 * Update first settles the frame's zoom amount, then applies it to the follow offset of the camera
 * registered as Player. The amount stays readable through Zoom() even when no camera is found or
 * the step is refused. Before injection there is no camera manager, and ApplyZoom does nothing.
 */
#include "game/city/ZoomDetector.h"

#include "engine/input/Input.h"
#include "engine/object/Transform.h"
#include "engine/types/FieldVisitor.h"
#include "engine/vcam/VirtualCamera.h"
#include "game/city/ICameraManager.h"
#include "game/city/IInputController.h"
#include "game/city/VirtualCamera.h"
#include "game/core/services/Injection.h"

namespace lawn {

void ZoomDetector::DescribeType(engine::TypeBuilder<ZoomDetector>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &ZoomDetector::Construct);
}

void ZoomDetector::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("speed", speed);
    visitor.Field("zoomRange", zoomRange);
}

void ZoomDetector::Construct(IInputController* inputController, ICameraManager* cameraManager) {
    this->inputController = inputController;
    this->cameraManager = cameraManager;
}

// With a mouse attached the wheel decides alone, even in a frame without wheel movement.
void ZoomDetector::Update() {
    zoom = ReadPinch();
    if (engine::Input::mousePresent()) zoom = engine::Input::GetAxis("Mouse ScrollWheel") * 10.0f;
    ApplyZoom();
}

float ZoomDetector::ReadPinch() const {
    // Exactly two fingers count as a pinch; one or three give no zoom.
    if (engine::Input::touchCount() != 2) return 0.0f;
    const engine::Touch first = engine::Input::GetTouch(0);
    const engine::Touch second = engine::Input::GetTouch(1);
    const float now = engine::Vector2::Distance(first.position, second.position);
    // Taking away each finger's delta gives its previous position. At speed 0.1, fingers going
    // from 200 to 230 pixels apart give a zoom of 3.
    const float before = engine::Vector2::Distance(first.position - first.deltaPosition,
                                                   second.position - second.deltaPosition);
    return (now - before) * speed;
}

// A step that would leave the range is refused whole rather than clamped.
void ZoomDetector::ApplyZoom() const {
    if (!cameraManager) return;
    VirtualCamera* player = cameraManager->TryGetVirtualCamera(VirtualCameraId::Player);
    engine::VirtualCamera* follow = player ? player->Follow() : nullptr;
    if (!follow) return;
    const engine::Vector3 forward = follow->transform().forward();
    const engine::Vector3 offset = follow->FollowOffset;
    // With forward.y = -0.8 and zoom 10 the height drops by 8: from 100 to 92, inside the default
    // range, but from 65 to 57, which is refused.
    const float height = offset.y + forward.y * zoom;
    if (!(height >= zoomRange.x && height <= zoomRange.y)) return;
    follow->FollowOffset = offset + forward * zoom;
}

}  // namespace lawn
