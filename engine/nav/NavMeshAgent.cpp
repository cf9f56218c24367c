/*
 * Moves a scene object along a path over a navigation mesh. Place puts the agent on the nearest
 * mesh point, Plan stores the corners and the lengths between them, and Step walks them using
 * speed times time. The transform may also be moved from outside, so the agent remembers what it
 * last wrote there and, on a difference, places itself and plans again before going on. Path state
 * is valid only while the agent is on a mesh.
 */
#include "engine/nav/NavMeshAgent.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Engine.h"
#include "engine/types/FieldVisitor.h"

namespace engine {
namespace {

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!isActiveAndEnabled()) {
        LogWarning("SetDestination needs an active and enabled NavMeshAgent ('" + sceneObject().name + "')");
        return false;
    }
    if (!IsFinite(target)) return false;
    // Planning starts from position_, so an outside move of the transform has to be taken in
    // first.
    if (onNavMesh_)
        SyncFromTransform();
    else
        Place(transform().position());
    if (!onNavMesh_) return false;
    return Plan(target);
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (!isActiveAndEnabled()) {
        LogWarning("Warp needs an active and enabled NavMeshAgent ('" + sceneObject().name + "')");
        return false;
    }
    // Place changes nothing when it fails, so a refused warp leaves the old path running.
    if (!IsFinite(position) || !Place(position)) return false;
    ResetPath();
    velocity_ = Vector3();
    return true;
}

// Leaves target_ alone, which lets LeaveNavMesh plan towards it again after the reset.
void NavMeshAgent::ResetPath() {
    corners_.clear();
    lengthAfter_.clear();
    next_ = 0;
    remainingDistance_ = 0.0f;
    status_ = NavMeshPathStatus::PathInvalid;
}

std::vector<Vector3> NavMeshAgent::RemainingCorners() const {
    if (next_ >= corners_.size()) return {};
    return std::vector<Vector3>(corners_.begin() + static_cast<std::ptrdiff_t>(next_), corners_.end());
}

// Path, placement and isStopped are not visited.
void NavMeshAgent::VisitFields(FieldVisitor& visitor) {
    visitor.Field("speed", speed);
    visitor.Field("angularSpeed", angularSpeed);
    visitor.Field("radius", radius);
    visitor.Field("height", height);
    visitor.Field("updateRotation", updateRotation);
}

void NavMeshAgent::OnEnable() {
    NavMeshWorld& world = NavMeshWorld::ForEngine(Engine::Current());
    world.AddAgent(*this);
    onNavMesh_ = false;
    ResetPath();
    // Without any mesh data a failed placement is no cause for a warning; TryPlace can put the
    // agent down later.
    if (!Place(transform().position()) && world.HasData())
        LogWarning("NavMeshAgent '" + sceneObject().name + "' is not close enough to a navigation mesh");
}

void NavMeshAgent::OnDisable() {
    if (NavMeshWorld* world = NavMeshWorld::Current()) world->RemoveAgent(*this);
    onNavMesh_ = false;
    instance_ = 0;
    velocity_ = Vector3();
    ResetPath();
}

void NavMeshAgent::TryPlace() {
    if (!onNavMesh_ && isActiveAndEnabled()) Place(transform().position());
}

void NavMeshAgent::LeaveNavMesh(int instance) {
    // Only an agent standing on the mesh in question is affected.
    if (!onNavMesh_ || instance_ != instance) return;
    // Read before ResetPath empties the corners.
    bool hadPath = hasPath();
    onNavMesh_ = false;
    instance_ = 0;
    velocity_ = Vector3();
    ResetPath();
    // Another mesh under the agent takes it over, and it goes on to where it was going.
    if (Place(position_) && hadPath) Plan(target_);
}

// On failure no member changes, so a caller that has lost its mesh must clear onNavMesh_ itself.
bool NavMeshAgent::Place(Vector3 near) {
    NavMeshWorld* world = NavMeshWorld::Current();
    if (!world) return false;
    auto placement = world->Nearest(near, kPlacementRange);
    if (!placement) return false;
    onNavMesh_ = true;
    instance_ = placement->instance;
    position_ = placement->position;
    WritePosition();
    return true;
}

bool NavMeshAgent::Plan(Vector3 target) {
    NavMeshWorld* world = NavMeshWorld::Current();
    const NavMeshData* data = world ? world->FindData(instance_) : nullptr;
    if (!data) return false;
    NavMeshPath path;
    Vector3 reach(2.0f * radius, height, 2.0f * radius);
    // Nothing has been stored yet, so a failed plan keeps the previous path.
    if (!data->CalculatePath(position_, target, reach, path)) return false;

    corners_ = std::move(path.corners);
    // The first point is where the agent stands.
    if (corners_.size() > 1) corners_.erase(corners_.begin());
    status_ = path.status;
    next_ = 0;
    target_ = target;
    // Relies on a successful CalculatePath delivering at least one corner.
    destination_ = corners_.back();
    lengthAfter_.assign(corners_.size(), 0.0f);
    // Filled from the end, so that each entry is the length from its corner to the last: segments
    // of 3 and 4 between three corners give 7, 4, 0.
    for (std::size_t i = corners_.size() - 1; i > 0; --i)
        lengthAfter_[i - 1] = lengthAfter_[i] + Vector3::Distance(corners_[i - 1], corners_[i]);
    UpdateRemainingDistance();
    // A stopped agent is not pulled onto the end, however near it is.
    if (!isStopped) FinishIfClose();
    return true;
}

void NavMeshAgent::SyncFromTransform() {
    Vector3 now = transform().position();
    // Exact comparison, as == would overlook very small moves.
    if (now.Equals(written_)) return;
    bool hadPath = hasPath();
    if (!Place(now)) {
        onNavMesh_ = false;
        instance_ = 0;
        ResetPath();
        return;
    }
    // The old corners start from the old place, so they are dropped if no new path is found.
    if (hadPath && !Plan(target_)) ResetPath();
}

void NavMeshAgent::WritePosition() {
    transform().SetPosition(position_);
    // Read back rather than copied from position_, so that rounding inside the transform is not
    // mistaken for an outside move.
    written_ = transform().position();
}

void NavMeshAgent::UpdateRemainingDistance() {
    remainingDistance_ =
        next_ < corners_.size() ? Vector3::Distance(position_, corners_[next_]) + lengthAfter_[next_] : 0.0f;
}

void NavMeshAgent::FinishIfClose() {
    if (!hasPath() || !(remainingDistance_ < kArrivalDistance)) return;
    position_ = corners_.back();
    // An index past the last corner leaves no corners for RemainingCorners or Step.
    next_ = corners_.size();
    remainingDistance_ = 0.0f;
    WritePosition();
}

void NavMeshAgent::Step(float deltaTime) {
    if (onNavMesh_) SyncFromTransform();
    // The negated tests also stop on NaN, and a zero deltaTime must not reach the division for the
    // velocity.
    if (!onNavMesh_ || isStopped || !hasPath() || !(deltaTime > 0.0f) || !(speed > 0.0f)) {
        velocity_ = Vector3();
        return;
    }
    Vector3 start = position_;
    // The budget can span several corners: speed 4 for 0.5 seconds gives 2 units, so a corner 1.5
    // away is reached and 0.5 goes into the next segment.
    float budget = speed * deltaTime;
    while (next_ < corners_.size()) {
        Vector3 corner = corners_[next_];
        float distance = Vector3::Distance(position_, corner);
        if (distance <= budget) {
            // Corners, and above all the path end, are reached exactly.
            position_ = corner;
            budget -= distance;
            ++next_;
            continue;
        }
        position_ = position_ + (corner - position_) * (budget / distance);
        break;
    }
    // Must come before FinishIfClose, which decides by this distance.
    UpdateRemainingDistance();
    FinishIfClose();
    // Includes the final snap to the path end. It is the straight line between start and finish,
    // so rounding a corner gives a velocity below speed.
    Vector3 moved = position_ - start;
    velocity_ = moved / deltaTime;
    WritePosition();
    if (updateRotation) Turn(moved, deltaTime);
}

void NavMeshAgent::Turn(Vector3 moved, float deltaTime) {
    Vector3 flat(moved.x, 0.0f, moved.z);
    // A move of less than about 1e-6 units has no usable heading, and a zero one would make
    // LookRotation return the identity and turn the agent towards z.
    if (flat.SqrMagnitude() < 1e-12f) return;
    Quaternion facing = Quaternion::LookRotation(flat);
    // Limits the turn by time: 120 degrees per second over 0.05 seconds allows 6 degrees.
    transform().SetRotation(Quaternion::RotateTowards(transform().rotation(), facing, angularSpeed * deltaTime));
}

}  // namespace engine
