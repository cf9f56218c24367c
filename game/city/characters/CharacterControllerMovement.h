#pragma once
// The steering back-end: moves its character through a kinematic character controller along a
// direction given each frame, and turns it smoothly towards where it goes.
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/CharacterController.h"
#include "engine/routine/Routine.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class Character;

class CharacterControllerMovement : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<CharacterControllerMovement>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    engine::Ref<Character> character;
    engine::Ref<engine::CharacterController> characterController;
    // Units per second.
    float speed = 2.0f;
    // How far the facing turns towards the direction on each steering call (0..1).
    float rotationSmoothness = 0.2f;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    float Radius() const;
    float CurrentSpeed() const;

    // Simple move (horizontal velocity with gravity) for this frame, then turn towards the
    // direction; a zero direction keeps the facing.
    void Move(engine::Vector3 direction);
    void LookAtNow(engine::Vector3 direction);
    // A zero move while the controller is enabled, so its velocity reads zero.
    void Stop();
    void Activate();
    void Deactivate();

    // Follows a moving target: moving starts once it is farther than 3 x minDistance and stops
    // (calling onStop) on every step it is closer than minDistance; in between the last state
    // holds. The direction is smoothed from step to step. Never ends by itself.
    engine::Routine MoveAndAutoStop(std::function<engine::Vector3()> position, float minDistance,
                                    std::function<void(engine::Vector3)> onMove, std::function<void()> onStop);

private:
    engine::CharacterController& Controller() const;
    engine::Vector3 FlatDirectionTo(engine::Vector3 target) const;
};

}  // namespace lawn
