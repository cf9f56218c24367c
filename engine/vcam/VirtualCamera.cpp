/*
 * Computes each virtual camera's pose and keeps the list from which the live one is picked.
 * Enabling adds a camera to the end of that list, and disabling or destroying it takes it out.
 * UpdateState does the work in a fixed order: desired position, damping, confiner, rotation, then
 * writing the result to both the transform and state_. The next update starts from that stored
 * pose, so the order of these steps matters.
 */
#include "engine/vcam/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/scene/Engine.h"
#include "engine/types/FieldVisitor.h"
#include "engine/vcam/CameraConfiner2D.h"

namespace engine {
namespace {

// The engine's registry of active and enabled virtual cameras, in enabling order.
std::vector<VirtualCamera*>& Active() {
    // Built on first use, so it does not depend on the order in which static objects of different
    // source files are initialized.
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}

// ln(100): a damped axis keeps 1% of its gap after `damping` seconds.
constexpr double kLogResidual = 4.605170185988091;

// The damping test comes first, so an undamped axis closes its gap even when no time has passed.
// With a damping of 2 s and a step of 1 s, 90% of the gap is covered: 10 units leave 1. Two steps
// of 0.5 s leave the same 1, because the remainders multiply.
float DampedStep(float gap, float damping, float deltaTime) {
    if (!(damping > 0.0f)) return gap;
    if (!(deltaTime > 0.0f)) return 0.0f;
    double covered = 1.0 - std::exp(-kLogResidual * static_cast<double>(deltaTime) / static_cast<double>(damping));
    return static_cast<float>(static_cast<double>(gap) * covered);
}

}  // namespace

VirtualCamera::~VirtualCamera() { std::erase(Active(), this); }

// Returns a copy, so a caller may enable or disable cameras while looping over it.
std::vector<VirtualCamera*> VirtualCamera::AllActive() { return Active(); }

VirtualCamera* VirtualCamera::HighestPriority() {
    VirtualCamera* best = nullptr;
    // Later entries were enabled later, so >= lets them win ties.
    for (VirtualCamera* camera : Active())
        if (!best || camera->priority_ >= best->priority_) best = camera;
    return best;
}

Transform* VirtualCamera::Follow() const { return follow_.Get(); }
void VirtualCamera::SetFollow(Transform* target) { follow_ = Ref<Transform>(target); }
Transform* VirtualCamera::LookAt() const { return lookAt_.Get(); }
void VirtualCamera::SetLookAt(Transform* target) { lookAt_ = Ref<Transform>(target); }

// The pose is computed here so that State() is current before the next LateUpdate. The pending
// flag then makes that LateUpdate jump as well, as the target may have moved in between.
void VirtualCamera::OnEnable() {
    Active().push_back(this);
    snapPending_ = true;
    UpdateState(0.0f, true);
}

void VirtualCamera::OnDisable() { std::erase(Active(), this); }

void VirtualCamera::LateUpdate() {
    UpdateState(Engine::Current().time().deltaTime(), snapPending_);
    snapPending_ = false;
}

// A dolly without a live path falls through to the follow rules and behaves like Offset.
// PositionComposer uses the forward the transform has now, before this update turns the camera.
Vector3 VirtualCamera::DesiredPosition() const {
    if (Body == BodyMode::SplineDolly)
        if (const SplinePath* path = Path.Get()) return path->EvaluatePosition(PathPosition, PathUnits);
    Transform* target = follow_.Get();
    if (!target) return transform().position();
    if (Body == BodyMode::PositionComposer) return target->position() - transform().forward() * CameraDistance;
    return target->position() + FollowOffset;
}

void VirtualCamera::UpdateState(float deltaTime, bool snap) {
    Vector3 desired = DesiredPosition();
    Vector3 position = desired;
    // With nothing to follow, the desired position is the transform's own, so moving the transform
    // by hand takes effect without lag.
    const bool moves = follow_.Get() || (Body == BodyMode::SplineDolly && Path.Get());
    if (!snap && moves) {
        // Measured from the last pose, which is already confined, so damping resumes at the
        // shape's edge and not from a point beyond it.
        Vector3 gap = desired - state_.Position;
        position = state_.Position + Vector3(DampedStep(gap.x, Damping.x, deltaTime), DampedStep(gap.y, Damping.y, deltaTime),
                                             DampedStep(gap.z, Damping.z, deltaTime));
    }
    // Runs after damping, so an eased step cannot end outside the shape; a disabled confiner is
    // ignored.
    if (const auto* confiner = GetComponent<CameraConfiner2D>(); confiner && confiner->isActiveAndEnabled())
        position = confiner->Confine(position);
    Quaternion rotation = transform().rotation();
    if (Transform* lookAt = lookAt_.Get()) {
        // Aims from the final position; using the desired one would point the camera off target
        // while it lags or is confined.
        Vector3 direction = lookAt->position() - position;
        // Standing on the target leaves the rotation as it was.
        if (direction.SqrMagnitude() > Vector3::kEpsilon * Vector3::kEpsilon)
            rotation = Quaternion::LookRotation(direction, Vector3::Up());
    }
    transform().SetPositionAndRotation(position, rotation);
    state_ = {position, rotation, Lens};
}

// The stored pose and the snap flag are left out, since OnEnable sets both anew.
void VirtualCamera::VisitFields(FieldVisitor& visitor) {
    visitor.Field("Priority", priority_);
    visitor.Field("Follow", follow_);
    visitor.Field("LookAt", lookAt_);
    visitor.Field("Body", Body);
    visitor.Field("FollowOffset", FollowOffset);
    visitor.Field("CameraDistance", CameraDistance);
    visitor.Field("Damping", Damping);
    visitor.Field("Lens", Lens);
    visitor.Field("Path", Path);
    visitor.Field("PathPosition", PathPosition);
    visitor.Field("PathUnits", PathUnits);
}

}  // namespace engine
