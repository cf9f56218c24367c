/*
 * Moves a character through one of two back-ends, a character controller driven by directions or a
 * nav mesh agent driven by a destination, and keeps its animation in step. The movement calls
 * first switch to the back-end they need, then enter the run state. currentMovementType records
 * which back-end is active and currentState which animation was last started; both must change
 * together with what they describe. Arrival of the agent is noticed only when
 * TryStopOnDestinationReached is called.
 */
#include "game/city/characters/Character.h"

#include <algorithm>
#include <utility>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/FieldVisitor.h"
#include "game/city/characters/CharacterControllerMovement.h"
#include "game/city/characters/CharacterNavMeshAgentMovement.h"
#include "game/city/characters/CharacterView.h"

namespace lawn {

using engine::Vector3;

void Character::DescribeType(engine::TypeBuilder<Character>& type) { type.Base<engine::Component>(); }

void Character::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("Id", Id);
    visitor.Field("characterControllerMovement", characterControllerMovement);
    visitor.Field("navMeshAgentMovement", navMeshAgentMovement);
    visitor.Required("view", view);
}

float Character::Speed() const {
    return currentMovementType == MovementType::NavMeshAgent ? navMeshAgentMovement->Speed()
                                                             : characterControllerMovement->Speed();
}

float Character::CurrentSpeed() const {
    return currentMovementType == MovementType::NavMeshAgent ? navMeshAgentMovement->CurrentSpeed()
                                                             : characterControllerMovement->CurrentSpeed();
}

// The larger of the two, so the result holds whichever back-end is active and does not change on a
// switch.
float Character::Radius() const {
    return std::max(characterControllerMovement->Radius(), navMeshAgentMovement->Radius());
}

void Character::Initialize() {
    // Characters walk through each other and through the city.
    characterControllerMovement->characterController->detectCollisions = false;
    view->SetTweenId(view->InstanceId());
    // The unconditional form, because the Try variant does nothing when the type field already
    // names the controller; this way both back-ends are really set.
    ActivateCharacterController();
    Stop();
}

void Character::Show() { sceneObject().SetActive(true); }

void Character::Hide() { sceneObject().SetActive(false); }

// Destroys the whole scene object, so unlike Hide it cannot be undone by Show.
void Character::Disappear() { engine::Destroy(&sceneObject()); }

// Set on both back-ends, so that a later switch keeps the speed.
void Character::SetSpeed(float speed) {
    characterControllerMovement->SetSpeed(speed);
    navMeshAgentMovement->SetSpeed(speed);
}

void Character::Move(Vector3 direction) {
    TryActivateCharacterController();
    characterControllerMovement->Move(direction);
    SetRunState();
}

// Returns at once; the walk goes on afterwards and ends through TryStopOnDestinationReached or
// Stop.
void Character::MoveTo(Vector3 position) {
    TryActivateNavMeshAgent();
    navMeshAgentMovement->MoveTo(position);
    SetRunState();
}

void Character::MoveTo(Vector3 position, std::function<void()> onComplete) {
    MoveTo(position);
    // The handler lives in the back-end's event, so the back-end outlives it.
    CharacterNavMeshAgentMovement* movement = navMeshAgentMovement.Get();
    // The unique key lets the handler remove exactly itself, leaving others on the same event in
    // place.
    const engine::HandlerKey key = engine::HandlerKey::Unique();
    movement->OnTargetReached.Add(key, [movement, key, onComplete = std::move(onComplete)] {
        movement->OnTargetReached.Remove(key);
        if (onComplete) onComplete();
    });
}

void Character::Teleport(Vector3 position) {
    TryActivateCharacterController();
    engine::CharacterController& controller = *characterControllerMovement->characterController;
    // The position is written while the controller is disabled, and the agent is already inactive
    // by then, so neither back-end is active during the jump. Keep the three steps in this order.
    controller.SetEnabled(false);
    transform().SetPosition(position);
    controller.SetEnabled(true);
}

// Stops both back-ends without asking which is active, and restarts the idle animation even if the
// character was idle; TryStop avoids that restart.
void Character::Stop() {
    navMeshAgentMovement->Stop();
    characterControllerMovement->Stop();
    view->PlayIdle();
    currentState = State::Idle;
}

void Character::TryStop() {
    if (currentState != State::Idle) Stop();
}

void Character::TryStopOnDestinationReached() {
    // Applies to a running agent only: a character that is idle, fighting or under direct control
    // is left alone.
    if (currentMovementType != MovementType::NavMeshAgent || currentState != State::Run) return;
    CharacterNavMeshAgentMovement& movement = *navMeshAgentMovement;
    if (!movement.IsTargetReached()) return;
    // The handlers run before Stop, so they still find the character in the run state.
    movement.InvokeOnTargetReached();
    Stop();
}

void Character::ActivateCharacterController() {
    navMeshAgentMovement->Deactivate();
    characterControllerMovement->Activate();
    currentMovementType = MovementType::CharacterController;
}

void Character::ActivateNavMeshAgent() {
    navMeshAgentMovement->Activate();
    characterControllerMovement->Deactivate();
    currentMovementType = MovementType::NavMeshAgent;
}

// Repeated Move calls pass through here, so the back-ends are touched only on a real change.
void Character::TryActivateCharacterController() {
    if (currentMovementType == MovementType::NavMeshAgent) ActivateCharacterController();
}

void Character::TryActivateNavMeshAgent() {
    if (currentMovementType == MovementType::CharacterController) ActivateNavMeshAgent();
}

// The target is passed as a function rather than a point, so it can move while the routine runs.
// Each step goes through Move, which also selects the controller back-end.
engine::Routine Character::MoveCloseAndStop(std::function<Vector3()> position, float minDistance) {
    engine::Ref<Character> self(this);
    return characterControllerMovement->MoveAndAutoStop(
        std::move(position), minDistance, [self](Vector3 direction) { self->Move(direction); },
        [self] { self->Stop(); });
}

engine::Routine Character::MoveCloseAndStop(std::function<Vector3()> position, float minDistance,
                                            std::function<void(Vector3)> onMove) {
    engine::Ref<Character> self(this);
    return characterControllerMovement->MoveAndAutoStop(
        std::move(position), minDistance,
        [self, onMove = std::move(onMove)](Vector3 direction) {
            // Runs before the step itself, with the same direction; an empty callback is allowed.
            if (onMove) onMove(direction);
            self->Move(direction);
        },
        [self] { self->Stop(); });
}

// Here onStop takes the place of Stop, so the run state and animation last until the caller ends
// them.
engine::Routine Character::MoveClose(std::function<Vector3()> position, float minDistance,
                                     std::function<void()> onStop) {
    engine::Ref<Character> self(this);
    return characterControllerMovement->MoveAndAutoStop(
        std::move(position), minDistance, [self](Vector3 direction) { self->Move(direction); }, std::move(onStop));
}

void Character::PlayPunch(std::function<void()> onHit) {
    // Leaving the run state makes the next Move or MoveTo start the run animation again. The
    // movement itself is not stopped here.
    currentState = State::Fight;
    view->PlayAttack(std::move(onHit));
}

void Character::SetRunState() {
    // Move may be called over and over, so the animation is started only on entering the state,
    // not restarted at each step.
    if (currentState != State::Run) view->PlayRun();
    currentState = State::Run;
}

}  // namespace lawn
