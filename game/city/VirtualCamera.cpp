/*
 * Wraps an engine virtual camera so that the camera manager can register it and drive its
 * priority, target, distance, path position and bounds. Most calls go straight to the engine
 * component; those that cannot work without it throw, while reading or setting the target and
 * snapping tolerate its absence. Distance changes may run as a tween, of which one at a time
 * exists for each wrapper.
 */
#include "game/city/VirtualCamera.h"

#include "engine/core/Errors.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/vcam/CameraConfiner2D.h"
#include "game/city/ICameraManager.h"
#include "game/core/services/Injection.h"

namespace lawn {

void VirtualCamera::DescribeType(engine::TypeBuilder<VirtualCamera>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &VirtualCamera::Construct);
}

void VirtualCamera::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("Id", Id);
    visitor.Field("autoRegister", autoRegister);
    visitor.Required("cameraComponent", cameraComponent);
}

void VirtualCamera::Construct(ICameraManager* cameraManager) {
    this->cameraManager = cameraManager;
    follow = engine::Ref<engine::VirtualCamera>(CameraComponent());
}

// Virtual cameras come from templates, which are injected before they wake.
void VirtualCamera::Awake() {
    // With autoRegister off the camera does not add itself and needs no manager to wake.
    if (!autoRegister) return;
    if (!cameraManager)
        throw engine::InvalidOperationError("VirtualCamera on '" + sceneObject().name + "' woke before it was injected");
    cameraManager->AddVirtualCamera(this);
}

// The tween holds a handle to the engine camera, not to this wrapper, so without the kill it could
// go on changing the distance after the wrapper is gone.
void VirtualCamera::OnDestroy() { engine::Tweens::Kill(engine::TweenId(this)); }

engine::VirtualCamera* VirtualCamera::CameraComponent() const {
    // The linked component wins; without one, the wrapper's own object is searched on each call.
    if (auto* camera = cameraComponent.Get()) return camera;
    return GetComponent<engine::VirtualCamera>();
}

engine::VirtualCamera& VirtualCamera::RequireComponent() const {
    if (auto* camera = CameraComponent()) return *camera;
    throw engine::InvalidOperationError("VirtualCamera on '" + sceneObject().name + "' has no engine virtual camera");
}

int VirtualCamera::Priority() const { return RequireComponent().Priority(); }

void VirtualCamera::SetPriority(int priority) { RequireComponent().SetPriority(priority); }

engine::Transform* VirtualCamera::FollowTarget() const {
    // The engine camera's own target is the answer when there is one, so a target set directly on
    // it is seen too. The remembered target serves only without an engine camera.
    if (auto* camera = CameraComponent()) return camera->Follow();
    return followTarget.Get();
}

void VirtualCamera::SetTarget(engine::Transform* target) {
    followTarget = engine::Ref<engine::Transform>(target);
    if (auto* camera = CameraComponent()) camera->SetFollow(target);
}

void VirtualCamera::SetCameraDistance(float distance, float duration) {
    engine::VirtualCamera& camera = RequireComponent();
    // Needed for both branches: a tween still running would overwrite a distance set at once, or
    // compete with the new tween. A call made when a move from 10 to 20 has reached 14 goes on
    // from 14.
    engine::Tweens::Kill(engine::TweenId(this));
    if (duration > 0.0f) {
        // The engine camera can be destroyed while the tween runs, so both callbacks test the
        // handle instead of keeping the reference.
        engine::Ref<engine::VirtualCamera> handle(&camera);
        engine::Tweens::To([handle] { return handle ? handle->CameraDistance : 0.0f; },
                            [handle](float value) {
                                if (auto* live = handle.Get()) live->CameraDistance = value;
                            },
                            distance, duration)
            .SetId(engine::TweenId(this));
    } else {
        camera.CameraDistance = distance;
    }
}

// The engine camera jumps onto its target when it is enabled again; its composer distance is a
// plain value, so it needs no re-apply.
void VirtualCamera::SnapToTarget() {
    engine::VirtualCamera* camera = CameraComponent();
    // Without a target there is nothing to jump to, so the camera is not switched off and on.
    if (!camera || !camera->Follow()) return;
    camera->SetEnabled(false);
    camera->SetEnabled(true);
}

void VirtualCamera::SetPathPosition(float position) { RequireComponent().PathPosition = position; }

void VirtualCamera::SetConfinerBounds(std::vector<engine::Vector2> bounds) {
    engine::SceneObject& object = RequireComponent().sceneObject();
    auto* confiner = object.GetComponent<engine::CameraConfiner2D>();
    // The confiner is added to the engine camera's object on first use and reused later; each call
    // replaces the whole shape.
    if (!confiner) confiner = object.AddComponent<engine::CameraConfiner2D>();
    confiner->BoundingShape = std::move(bounds);
}

}  // namespace lawn
