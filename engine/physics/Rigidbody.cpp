/*
 * Integrates a body's velocity and spin from the forces gathered between steps and writes the
 * result to its Transform. AddForce sums into four accumulators chosen by mode, and Step uses them
 * up and clears them; MovePosition leaves a target that the next Step consumes. The setters and
 * VisitFields share the same range checks. Enabling and disabling the component joins it to and
 * takes it from the PhysicsWorld that calls Step.
 */
#include "engine/physics/Rigidbody.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/types/FieldVisitor.h"

namespace engine {
namespace {

bool IsFinite(Vector3 v) { return Mathf::IsFinite(v.x) && Mathf::IsFinite(v.y) && Mathf::IsFinite(v.z); }

std::string Text(Vector3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

void CheckFinite(const char* name, Vector3 v) {
    if (!IsFinite(v)) throw ArgumentOutOfRangeError(name, Text(v));
}

// Step divides by the mass, so zero is refused here, while a drag of zero simply means no slowing.
bool ValidMass(float value) { return value > 0.0f && Mathf::IsFinite(value); }
bool ValidDrag(float value) { return value >= 0.0f && Mathf::IsFinite(value); }

}  // namespace

void Rigidbody::SetMass(float value) {
    if (!ValidMass(value)) throw ArgumentOutOfRangeError("mass", std::to_string(value));
    mass_ = value;
}

void Rigidbody::SetDrag(float value) {
    if (!ValidDrag(value)) throw ArgumentOutOfRangeError("drag", std::to_string(value));
    drag_ = value;
}

void Rigidbody::SetAngularDrag(float value) {
    if (!ValidDrag(value)) throw ArgumentOutOfRangeError("angularDrag", std::to_string(value));
    angularDrag_ = value;
}

void Rigidbody::SetVelocity(Vector3 value) {
    CheckFinite("velocity", value);
    velocity_ = value;
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
    CheckFinite("angularVelocity", value);
    angularVelocity_ = value;
}

Vector3 Rigidbody::position() const { return transform().position(); }

void Rigidbody::SetPosition(Vector3 value) {
    CheckFinite("position", value);
    transform().SetPosition(value);
}

void Rigidbody::MovePosition(Vector3 value) {
    CheckFinite("position", value);
    // A second call before the next step replaces the first target.
    moveTarget_ = value;
    hasMoveTarget_ = true;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // The check comes before the kinematic test, so a non-finite force throws even on a body that
    // would drop it.
    CheckFinite("force", force);
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force: force_ += force; return;
        case ForceMode::Acceleration: acceleration_ += force; return;
        case ForceMode::Impulse: impulse_ += force; return;
        case ForceMode::VelocityChange: velocityChange_ += force; return;
    }
    // Reached only when mode holds a number that is not in the enum, such as 3.
    throw ArgumentOutOfRangeError("mode", std::to_string(static_cast<int>(mode)));
}

void Rigidbody::ClearForces() {
    force_ = acceleration_ = impulse_ = velocityChange_ = Vector3::Zero();
}

void Rigidbody::Step(float dt, Vector3 gravity) {
    Transform& t = transform();
    if (isKinematic) {
        // Forces gathered before the body turned kinematic are dropped, so they cannot act once it
        // is dynamic again.
        ClearForces();
        if (hasMoveTarget_) t.SetPosition(moveTarget_);
        hasMoveTarget_ = false;
        return;
    }
    Vector3 acceleration = force_ / mass_ + acceleration_;
    if (useGravity) acceleration += gravity;
    velocity_ += acceleration * dt;
    // Impulses are not scaled by dt. With mass 2 and dt 0.02, a force of 10 adds 0.1 to the
    // velocity, an impulse of 10 adds 5.
    velocity_ += impulse_ / mass_ + velocityChange_;
    // Dividing by 1 + drag * dt slows the body but cannot reverse it, however large the drag: drag
    // 2 at dt 0.5 halves the velocity.
    velocity_ *= 1.0f / (1.0f + drag_ * dt);
    ClearForces();

    if (hasMoveTarget_) {
        t.SetPosition(moveTarget_);
        hasMoveTarget_ = false;
    } else if (Vector3 step = velocity_ * dt; !step.Equals(Vector3::Zero())) {
        t.SetPosition(t.position() + step);
    }

    angularVelocity_ *= 1.0f / (1.0f + angularDrag_ * dt);
    const float spin = angularVelocity_.Magnitude();
    // The spin test also guards the division that makes the axis. The turn is multiplied on the
    // left, so it is about world axes.
    if (spin > 0.0f && dt > 0.0f)
        t.SetRotation(Quaternion::AngleAxis(spin * dt * Mathf::Rad2Deg, angularVelocity_ / spin) * t.rotation());
}

void Rigidbody::VisitFields(FieldVisitor& visitor) {
    // Copies are visited, so values being read are checked before they are assigned to the fields.
    float mass = mass_, drag = drag_, angularDrag = angularDrag_;
    visitor.Field("mass", mass);
    visitor.Field("drag", drag);
    visitor.Field("angularDrag", angularDrag);
    visitor.Field("useGravity", useGravity);
    visitor.Field("isKinematic", isKinematic);
    if (!visitor.IsReading()) return;
    if (!ValidMass(mass)) visitor.Fail("mass must be positive and finite, found " + std::to_string(mass));
    if (!ValidDrag(drag)) visitor.Fail("drag must be zero or positive and finite, found " + std::to_string(drag));
    if (!ValidDrag(angularDrag))
        visitor.Fail("angularDrag must be zero or positive and finite, found " + std::to_string(angularDrag));
    mass_ = mass;
    drag_ = drag;
    angularDrag_ = angularDrag;
}

void Rigidbody::OnEnable() { PhysicsWorld::ForEngine(Engine::Current()).Add(*this); }

void Rigidbody::OnDisable() {
    // Current is used because ForEngine could create a world just to remove the body from it.
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Remove(*this);
}

}  // namespace engine
