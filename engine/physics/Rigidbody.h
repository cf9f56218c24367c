#pragma once
// A body moved by forces. The world steps it once per frame (see PhysicsWorld.h) by the frame's
// scaled deltaTime dt, with semi-implicit Euler, in this order:
//
//     a  = force / mass + acceleration (+ gravity when useGravity)
//     v += a * dt
//     v += impulse / mass + velocityChange
//     v *= 1 / (1 + drag * dt)
//     position += v * dt
//     w *= 1 / (1 + angularDrag * dt);  rotation turns by |w| * dt about w
//
// where force, acceleration, impulse and velocityChange are the sums of the AddForce calls since
// the last step, by mode, cleared by the step. A kinematic body ignores forces and gravity (forces
// added while it is kinematic are dropped) and moves only where it is put. Bodies do not collide
// with colliders or with each other.
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

// Numbered as data files expect them.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

class Rigidbody final : public Component {
public:
    float mass() const { return mass_; }
    // Positive and finite, else ArgumentOutOfRangeError.
    void SetMass(float value);
    float drag() const { return drag_; }
    // Zero or positive and finite, else ArgumentOutOfRangeError; likewise the angular drag.
    void SetDrag(float value);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value);

    bool useGravity = true;
    bool isKinematic = false;

    // Non-finite vectors are refused with ArgumentOutOfRangeError by every setter below.
    Vector3 velocity() const { return velocity_; }
    void SetVelocity(Vector3 value);
    // Radians per second about the world axes.
    Vector3 angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vector3 value);

    // The object's world position; setting it moves the object now.
    Vector3 position() const;
    void SetPosition(Vector3 value);
    // Puts the body at `value` in the next step, in place of that step's move by its velocity
    // (its velocity is still integrated).
    void MovePosition(Vector3 value);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

    // One step of `dt` seconds; the world calls it.
    void Step(float dt, Vector3 gravity);

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ClearForces();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    Vector3 force_;
    Vector3 acceleration_;
    Vector3 impulse_;
    Vector3 velocityChange_;
    bool hasMoveTarget_ = false;
    Vector3 moveTarget_;
};

}  // namespace engine
