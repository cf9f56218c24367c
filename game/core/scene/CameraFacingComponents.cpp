/*
 * Turns objects by the main camera's transform, with three components that differ only in the
 * rotation they derive from it. Start fetches the camera manager once, and Update asks it for the
 * main camera every frame, so a change of camera is followed. With no camera, Update returns early
 * and the rotation stays as it was.
 */
#include "game/core/scene/CameraFacingComponents.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "game/city/CameraAgent.h"
#include "game/city/ICameraManager.h"
#include "game/core/services/ServicesLocator.h"

namespace lawn {
namespace {

// These components sit in templates that are never injected, so they ask the locator itself.
ICameraManager* CameraManagerFromLocator(const engine::Component& component) {
    ServicesLocator* locator = ServicesLocator::Instance();
    if (!locator)
        throw engine::InvalidOperationError("'" + component.sceneObject().name +
                                            "' needs the services locator before its first frame");
    return locator->GetService<ICameraManager>();
}

// Null stands for both a missing manager and a missing camera, so callers need a single check.
engine::Transform* MainCameraTransform(const ICameraManager* cameraManager) {
    if (!cameraManager) return nullptr;
    CameraAgent* camera = cameraManager->MainCamera();
    return camera ? &camera->transform() : nullptr;
}

}  // namespace

void LookAsCamera::DescribeType(engine::TypeBuilder<LookAsCamera>& type) { type.Base<engine::Component>().Factory(); }

void LookAsCamera::Start() { cameraManager = CameraManagerFromLocator(*this); }

void LookAsCamera::Update() {
    engine::Transform* camera = MainCameraTransform(cameraManager);
    if (!camera) return;
    // Only the camera's direction counts, not its position, so objects in different places all get
    // the same rotation.
    transform().SetRotation(engine::Quaternion::LookRotation(camera->forward(), engine::Vector3::Up()));
}

void LookAtCamera::DescribeType(engine::TypeBuilder<LookAtCamera>& type) { type.Base<engine::Component>().Factory(); }

void LookAtCamera::Start() { cameraManager = CameraManagerFromLocator(*this); }

void LookAtCamera::Update() {
    engine::Transform* camera = MainCameraTransform(cameraManager);
    if (!camera) return;
    // Runs from the object to the camera: an object at the origin and a camera at (0, 0, -10) give
    // (0, 0, -10).
    const engine::Vector3 towardsCamera = camera->position() - transform().position();
    transform().SetRotation(engine::Quaternion::LookRotation(towardsCamera, engine::Vector3::Up()));
}

void LookAwayFromCamera::DescribeType(engine::TypeBuilder<LookAwayFromCamera>& type) {
    type.Base<engine::Component>().Factory();
}

void LookAwayFromCamera::Start() { cameraManager = CameraManagerFromLocator(*this); }

void LookAwayFromCamera::Update() {
    engine::Transform* camera = MainCameraTransform(cameraManager);
    if (!camera) return;
    const engine::Vector3 awayFromCamera = transform().position() - camera->position();
    // Only the pitch is kept; yaw and roll are set to zero below. With the camera at (0, 10, -10)
    // and the object at the origin, the direction is (0, -10, 10), which slopes down by 45
    // degrees.
    const float pitch = engine::Quaternion::LookRotation(awayFromCamera, engine::Vector3::Up()).EulerAngles().x;
    transform().SetRotation(engine::Quaternion::Euler(pitch, 0.0f, 0.0f));
}

}  // namespace lawn
