/*
 * Moves an upright capsule over a flat ground height. SimpleMove turns a horizontal speed and the
 * accumulated fall speed into one frame's motion and hands it to Move, which clamps against the
 * ground and records the grounded state and velocity. SimpleMove reads that grounded state before
 * and after the move to decide when falling starts afresh.
 */
#include "engine/physics/CharacterController.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/types/FieldVisitor.h"

namespace engine {
namespace {
// A bottom this close above the ground still stands on it, so float rounding of the landing
// position cannot make a resting walker fall again.
constexpr float kGroundContact = 1e-4f;
}  // namespace

CapsuleShape CharacterController::WorldCapsule() const {
    // Only the segment ignores the object's rotation; the centre still goes through the whole
    // transform.
    return MakeWorldCapsule(transform(), center, radius, height, 1, true);
}

Bounds CharacterController::bounds() const { return WorldCapsule().bounds(); }

std::optional<SweepHit> CharacterController::Sweep(const SphereSweep& sweep) const {
    CapsuleShape shape = WorldCapsule();
    return SweepCapsule(sweep, shape.a, shape.b, shape.radius);
}

// Without a running engine the step is zero, so SimpleMove adds no motion and Move reports zero
// velocity.
float CharacterController::FrameDeltaTime() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->time().deltaTime() : 0.0f;
}

bool CharacterController::CanMove(const char* what) const {
    if (isActiveAndEnabled()) return true;
    LogWarning(std::string("CharacterController.") + what + " called on an inactive controller of '" +
               sceneObject().name + "'");
    return false;
}

bool CharacterController::SimpleMove(Vector3 speed) {
    if (!CanMove("SimpleMove")) return false;
    const float dt = FrameDeltaTime();
    // Move can land the controller without touching the fall speed, so a stale value is dropped
    // here. Gravity is still added afterwards: at -9.81 and a step of 0.02 the fall speed is
    // -0.1962, and that small push down makes Move find the ground again.
    if (grounded_) fallSpeed_ = 0.0f;
    fallSpeed_ += Physics::gravity().y * dt;
    Move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
    if (grounded_) fallSpeed_ = 0.0f;
    return grounded_;
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    if (!CanMove("Move")) return CollisionFlags::None;
    Transform& t = transform();
    const Vector3 start = t.position();
    Vector3 end = start + motion;
    // The bottom keeps its offset from the object's origin, so the landing height follows from it.
    CapsuleShape shape = WorldCapsule();
    // Must be taken before the position changes, since both the shape and start.y belong to the
    // old place. With the default capsule at scale 1 the offset is -1, so on ground 0 the object
    // rests at y = 1.
    const float bottomOffset = Mathf::Min(shape.a.y, shape.b.y) - shape.radius - start.y;
    const float ground = Physics::groundHeight();
    grounded_ = end.y + bottomOffset <= ground + kGroundContact;
    if (end.y + bottomOffset < ground) end.y = ground - bottomOffset;
    t.SetPosition(end);
    const float dt = FrameDeltaTime();
    // Uses the clamped end, so motion stopped by the ground does not count; the test avoids
    // dividing by zero in a paused frame.
    velocity_ = dt > 0.0f ? (end - start) / dt : Vector3::Zero();
    return grounded_ ? CollisionFlags::Below : CollisionFlags::None;
}

void CharacterController::VisitFields(FieldVisitor& visitor) {
    Collider::VisitFields(visitor);
    visitor.Field("center", center);
    visitor.Field("radius", radius);
    visitor.Field("height", height);
    visitor.Field("detectCollisions", detectCollisions);
}

}  // namespace engine
