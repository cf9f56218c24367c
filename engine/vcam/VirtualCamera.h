#pragma once
// A virtual camera: a pose the real camera can take. The camera brain (CameraBrain.h) shows the
// live one, the active and enabled virtual camera of highest Priority.
//
// Each frame, in LateUpdate at the cameras' execution order (after gameplay has moved the
// targets, before the brain), the camera computes its pose:
//   position  with a Follow target, by Body:
//               Offset            the target's world position + FollowOffset (world axes);
//               PositionComposer  the target's world position - CameraDistance x the camera's
//                                 forward, so the target sits at the view centre;
//             then damped towards that point per world axis (below); without a Follow target,
//             its own transform's position. With Body SplineDolly and a Path, the point of the
//             path at PathPosition (in PathUnits), whether or not it follows anything. Last, a
//             CameraConfiner2D on the same object keeps the position inside its shape;
//   rotation  looking at the LookAt target when there is one (up = world up), else its own
//             transform's rotation (so a rig tilts the camera once and then only moves it);
//   lens      Lens.
// The pose is written back to its own transform, so its forward is the direction it looks in.
//
// Damping: Damping.x/y/z in seconds per world axis; 0 (or less, or NaN) follows exactly. A
// damped axis closes the gap exponentially, leaving 1% of it after that many seconds, in scaled
// time, independent of the frame rate. Enabling the camera (also disabling and re-enabling it)
// jumps it onto its target at once, and so does its first LateUpdate after that.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/vcam/CameraPose.h"
#include "engine/vcam/SplinePath.h"

namespace engine {

class VirtualCamera : public Component {
public:
    // Numbered as data files expect them.
    enum class BodyMode : std::int32_t { Offset = 0, PositionComposer = 1, SplineDolly = 2 };

    ~VirtualCamera() override;

    // Active and enabled virtual cameras, in the order they were (last) enabled.
    static std::vector<VirtualCamera*> AllActive();
    // The one of highest Priority; among equals the one enabled last. Null when there is none.
    static VirtualCamera* HighestPriority();

    int Priority() const { return priority_; }
    void SetPriority(int value) { priority_ = value; }

    Transform* Follow() const;
    void SetFollow(Transform* target);
    Transform* LookAt() const;
    void SetLookAt(Transform* target);

    BodyMode Body = BodyMode::Offset;
    Vector3 FollowOffset{0.0f, 0.0f, -10.0f};
    float CameraDistance = 10.0f;
    Vector3 Damping;
    LensSettings Lens;
    // The dolly's path and where on it the camera stands.
    Ref<SplinePath> Path;
    float PathPosition = 0.0f;
    SplinePath::Units PathUnits = SplinePath::Units::Normalized;

    // The pose computed last (when enabled or in the last LateUpdate).
    const CameraPose& State() const { return state_; }

    int ExecutionOrder() const override { return ExecutionOrders::Camera; }
    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void UpdateState(float deltaTime, bool snap);
    Vector3 DesiredPosition() const;

    int priority_ = 10;
    Ref<Transform> follow_;
    Ref<Transform> lookAt_;
    CameraPose state_;
    bool snapPending_ = true;
};

}  // namespace engine
