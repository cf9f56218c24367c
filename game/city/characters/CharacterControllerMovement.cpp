/*
 * Steers a character directly: each Move call passes one frame's velocity to the character
 * controller and turns the transform part of the way towards it. MoveAndAutoStop moves nothing
 * itself; it checks a target once a frame and hands directions and stops to the callbacks it was
 * given. Move relies on Activate having enabled the controller, while Stop checks that for itself.
 */
#include "game/city/characters/CharacterControllerMovement.h"

#include <utility>

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/types/FieldVisitor.h"
#include "game/city/characters/Character.h"

namespace lawn {

using engine::Quaternion;
using engine::Vector3;

namespace {
// How much of the newest direction a following step takes in.
constexpr float kDirectionSmoothing = 0.3f;
}  // namespace

void CharacterControllerMovement::DescribeType(engine::TypeBuilder<CharacterControllerMovement>& type) {
    type.Base<engine::Component>().Factory();
}

void CharacterControllerMovement::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("character", character);
    visitor.Required("characterController", characterController);
    visitor.Field("speed", speed);
    visitor.Field("rotationSmoothness", rotationSmoothness);
}

float CharacterControllerMovement::Radius() const { return Controller().radius; }

float CharacterControllerMovement::CurrentSpeed() const { return Controller().velocity().Magnitude(); }

void CharacterControllerMovement::Move(Vector3 direction) {
    Controller().SimpleMove(direction * speed);
    // A zero vector gives LookRotation no facing to build, so a standing character returns here,
    // after the simple move has still applied gravity.
    if (direction == Vector3::Zero()) return;
    engine::Transform& own = transform();
    // Each call closes a fraction of the turn that remains, so the character swings round quickly
    // at first and then eases in.
    own.SetRotation(Quaternion::Lerp(own.rotation(), Quaternion::LookRotation(direction, Vector3::Up()), rotationSmoothness));
}

void CharacterControllerMovement::LookAtNow(Vector3 direction) {
    if (direction == Vector3::Zero()) return;
    transform().SetRotation(Quaternion::LookRotation(direction, Vector3::Up()));
}

void CharacterControllerMovement::Stop() {
    engine::CharacterController& controller = Controller();
    if (controller.enabled()) controller.SimpleMove(Vector3::Zero());
}

void CharacterControllerMovement::Activate() { Controller().SetEnabled(true); }

void CharacterControllerMovement::Deactivate() { Controller().SetEnabled(false); }

engine::Routine CharacterControllerMovement::MoveAndAutoStop(std::function<Vector3()> position, float minDistance,
                                                             std::function<void(Vector3)> onMove,
                                                             std::function<void()> onStop) {
    // With minDistance 1 the threshold is 2: following starts beyond 3 and ends below 1. The gap
    // keeps a target hovering around one distance from switching the character on and off.
    const float threshold = 2.0f * minDistance;
    Vector3 direction = FlatDirectionTo(position());
    bool moving = false;
    while (true) {
        const float distance = direction.Magnitude();
        if (distance > minDistance + threshold) {
            moving = true;
        } else if (distance < minDistance) {
            moving = false;
            if (onStop) onStop();
        }
        if (moving && onMove) onMove(direction.Normalized());
        co_await engine::NextFrame{};
        // The distance above is measured on this smoothed offset: if the real one drops from 10 to
        // 0, the steps read 7, then 4.9.
        direction = direction + (FlatDirectionTo(position()) - direction) * kDirectionSmoothing;
    }
}

engine::CharacterController& CharacterControllerMovement::Controller() const { return *characterController; }

// Heights are dropped on both sides, so a target standing higher neither adds distance nor tilts
// the facing.
Vector3 CharacterControllerMovement::FlatDirectionTo(Vector3 target) const {
    Vector3 own = transform().position();
    return Vector3(target.x, 0.0f, target.z) - Vector3(own.x, 0.0f, own.z);
}

}  // namespace lawn
