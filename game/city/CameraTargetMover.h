#pragma once
// The physics body the player camera follows. Drag input pushes it with a force and its own
// damping makes the pan glide to a stop; scripted moves slide it to a point, during which drag
// control is off and the body kinematic.
#include <optional>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace engine {
class Rigidbody;
}

namespace lawn {

class IInputSlider;
class ICameraManager;
class IInputController;

class CameraTargetMover : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<CameraTargetMover>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Whether drag input pushes the body.
    bool IsActive = true;

    // Slides to `targetPosition` (its height replaced by the body's own) in `duration` seconds of
    // game time, eased in and out; a duration of 0 ends at once without moving. A new move
    // replaces a running one.
    void MoveToWithTime(engine::Vector3 targetPosition, float duration);
    // Slides there at `speed` units per second.
    void MoveToWithSpeed(engine::Vector3 targetPosition, float speed);
    // Stops a running move where it is and hands control back to drag input.
    void StopMoveTo();
    bool IsMoving() const { return movingSince.has_value(); }

    // The body (the scene's, else the one on this object); null without one.
    engine::Rigidbody* Body() const;

protected:
    void Update() override;

private:
    void Construct(IInputSlider* inputSlider, ICameraManager* cameraManager, IInputController* inputController);
    bool IsPointerOnUI() const;
    engine::Vector3 BeginMove(engine::Vector3 targetPosition);
    void EndMove();
    engine::Vector3 Position() const;
    void SetPosition(engine::Vector3 position);
    engine::Routine MoveWithTime(engine::Vector3 from, engine::Vector3 to, float duration);
    engine::Routine MoveWithSpeed(engine::Vector3 to, float speed);

    engine::Ref<engine::Rigidbody> rigidbody;
    IInputSlider* inputSlider = nullptr;
    ICameraManager* cameraManager = nullptr;
    IInputController* inputController = nullptr;
    engine::RoutineHandle movement;
    // IsActive as it was before the first of a chain of moves; set while a move runs.
    std::optional<bool> movingSince;
};

}  // namespace lawn
