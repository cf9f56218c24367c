#pragma once
// A kinematic walker: an upright capsule (it does not tilt with its object) that moves only when
// told to and stands on the flat ground of the physics world (Physics::groundHeight). It does not
// collide with other colliders. Queries hit it like any collider.
#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"

namespace engine {

enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

class CharacterController final : public Collider {
public:
    // The capsule's centre in the object's space; its bottom is center.y - height / 2 above the
    // object (times the object's scale).
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    // Whether other bodies would collide with it; kept for the game's settings, as nothing
    // collides here.
    bool detectCollisions = true;

    // Moves by `speed` (units per second; its y is ignored) for this frame's scaled deltaTime,
    // falling under gravity while off the ground, landing on it and never sinking below it.
    // Returns isGrounded. On a disabled or inactive controller it logs a warning and does nothing.
    bool SimpleMove(Vector3 speed);
    // Moves by `motion` at once, stopped by the ground; Below when it touches the ground.
    CollisionFlags Move(Vector3 motion);

    // Whether the last move ended on the ground.
    bool isGrounded() const { return grounded_; }
    // The movement of the last move divided by that frame's deltaTime (zero in a paused frame).
    Vector3 velocity() const { return velocity_; }

    CapsuleShape WorldCapsule() const;
    Bounds bounds() const override;
    std::optional<SweepHit> Sweep(const SphereSweep& sweep) const override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    bool CanMove(const char* what) const;
    static float FrameDeltaTime();

    bool grounded_ = false;
    float fallSpeed_ = 0.0f;
    Vector3 velocity_;
};

}  // namespace engine
