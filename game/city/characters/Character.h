#pragma once
// Every walking figure of the city. A character carries two movement back-ends on its object and
// uses exactly one at a time: the steering one (a character controller, given a direction each
// frame) for Move and Teleport, the destination one (a navigation-mesh agent that plans and
// follows its own path) for MoveTo. Each operation switches to the back-end it needs first.
//
// Arrival is tested in the per-frame step: OnTargetReached is raised before the Stop that
// follows it, so a MoveTo issued from one of its handlers is cancelled in the same frame; callers
// issue their next leg later, from their own routine.
#include <cstdint>
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/text/EnumNames.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/characters/CharacterId.h"

namespace lawn {

class CharacterControllerMovement;
class CharacterNavMeshAgentMovement;
class CharacterView;

class Character : public engine::Component {
public:
    // Only Idle, Run and Fight are ever set; the others name animations of the templates.
    enum class State : std::int32_t { Idle = 0, Run = 1, Wave = 2, Fight = 3, Dance = 4, Dead = 5 };
    ENGINE_ENUM_NAMES_IN_CLASS(State, Idle, Run, Wave, Fight, Dance, Dead)
    enum class MovementType : std::int32_t { CharacterController = 0, NavMeshAgent = 1 };
    ENGINE_ENUM_NAMES_IN_CLASS(MovementType, CharacterController, NavMeshAgent)

    static void DescribeType(engine::TypeBuilder<Character>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Set in the template, as are the three references below.
    CharacterId Id = CharacterId::None;
    engine::Ref<lawn::CharacterControllerMovement> characterControllerMovement;
    engine::Ref<CharacterNavMeshAgentMovement> navMeshAgentMovement;
    engine::Ref<CharacterView> view;

    lawn::CharacterControllerMovement* CharacterControllerMovement() const { return characterControllerMovement.Get(); }
    CharacterNavMeshAgentMovement* NavMeshAgentMovement() const { return navMeshAgentMovement.Get(); }
    CharacterView* View() const { return view.Get(); }

    State CurrentState() const { return currentState; }
    MovementType CurrentMovementType() const { return currentMovementType; }

    // The configured speed of the active back-end.
    float Speed() const;
    // How fast the active back-end is moving now.
    float CurrentSpeed() const;
    // The larger of the two back-ends' radii.
    float Radius() const;

    // Runs when the component is created (Awake): no collisions, the view's tween id, the
    // steering back-end active, stopped.
    virtual void Initialize();
    virtual void Show();
    virtual void Hide();
    void Disappear();

    // Both back-ends at once.
    void SetSpeed(float speed);
    // One frame of steering along a world direction.
    void Move(engine::Vector3 direction);
    void MoveTo(engine::Vector3 position);
    // onComplete (may be empty) runs once, at the next arrival the agent reports.
    void MoveTo(engine::Vector3 position, std::function<void()> onComplete);
    void Teleport(engine::Vector3 position);
    void Stop();
    void TryStop();
    void TryStopOnDestinationReached();

    void ActivateCharacterController();
    void ActivateNavMeshAgent();
    void TryActivateCharacterController();
    void TryActivateNavMeshAgent();

    // Routines that follow a moving target (see CharacterControllerMovement::MoveAndAutoStop);
    // they never end by themselves, so the caller stops them.
    engine::Routine MoveCloseAndStop(std::function<engine::Vector3()> position, float minDistance);
    engine::Routine MoveCloseAndStop(std::function<engine::Vector3()> position, float minDistance,
                                     std::function<void(engine::Vector3)> onMove);
    engine::Routine MoveClose(std::function<engine::Vector3()> position, float minDistance,
                              std::function<void()> onStop);

    // onHit runs when the attack clip reaches its hit.
    void PlayPunch(std::function<void()> onHit);

protected:
    void Awake() override { Initialize(); }
    void Update() override { TryStopOnDestinationReached(); }

    void SetRunState();

    State currentState = State::Idle;
    MovementType currentMovementType = MovementType::CharacterController;
};

}  // namespace lawn
