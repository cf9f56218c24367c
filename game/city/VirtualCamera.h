#pragma once
// One virtual camera of the rig, a game-side handle on the engine's virtual camera
// (cameraComponent); registers itself by Id with the camera manager when it wakes.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "engine/vcam/VirtualCamera.h"
#include "game/city/VirtualCameraId.h"
#include "game/core/services/IInjectable.h"

namespace engine {
class Transform;
}

namespace lawn {

class ICameraManager;

class VirtualCamera : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<VirtualCamera>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    VirtualCameraId Id = VirtualCameraId::Player;

    // The engine camera; the one on this object when the scene names none.
    engine::VirtualCamera* CameraComponent() const;
    // The camera whose follow offset the rig reads as its zoom height (the engine camera keeps
    // the offset itself); null before Construct.
    engine::VirtualCamera* Follow() const { return follow.Get(); }

    // InvalidOperationError without an engine camera.
    int Priority() const;
    void SetPriority(int priority);
    // The transform the camera follows, or none.
    engine::Transform* FollowTarget() const;
    void SetTarget(engine::Transform* target);
    // Kills this camera's distance tween; tweens over `duration` > 0 seconds, else sets at once.
    void SetCameraDistance(float distance, float duration);
    // With a follow target: jumps onto it now by re-enabling the engine camera.
    void SnapToTarget();
    // Where the camera stands on its dolly path (in the engine camera's path units).
    void SetPathPosition(float position);
    // The shape, in world (x, z), that the camera's confiner keeps it inside; the confiner joins
    // the engine camera's object when it has none yet.
    void SetConfinerBounds(std::vector<engine::Vector2> bounds);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Construct(ICameraManager* cameraManager);
    engine::VirtualCamera& RequireComponent() const;

    bool autoRegister = true;
    engine::Ref<engine::VirtualCamera> cameraComponent;
    ICameraManager* cameraManager = nullptr;
    engine::Ref<engine::VirtualCamera> follow;
    // Kept for a camera that has no engine camera yet; handed on as soon as it has one.
    engine::Ref<engine::Transform> followTarget;
};

}  // namespace lawn
