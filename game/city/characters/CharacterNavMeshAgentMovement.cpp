/*
 * Passes a destination to the navigation agent and tells whether it has been reached. MoveTo tries
 * the exact point first, then the nearest point on the mesh, and the agent walks by itself from
 * there. Arrival is not watched here: the caller polls IsTargetReached, raises the event through
 * InvokeOnTargetReached and then stops the agent.
 */
#include "game/city/characters/CharacterNavMeshAgentMovement.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/types/FieldVisitor.h"
#include "game/city/characters/Character.h"

namespace lawn {

using engine::Vector3;

void CharacterNavMeshAgentMovement::DescribeType(engine::TypeBuilder<CharacterNavMeshAgentMovement>& type) {
    type.Base<engine::Component>().Factory();
}

void CharacterNavMeshAgentMovement::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("character", character);
    visitor.Required("navMeshAgent", navMeshAgent);
}

float CharacterNavMeshAgentMovement::Speed() const { return Agent().speed; }

void CharacterNavMeshAgentMovement::SetSpeed(float speed) { Agent().speed = speed; }

float CharacterNavMeshAgentMovement::Radius() const { return Agent().radius; }

float CharacterNavMeshAgentMovement::CurrentSpeed() const { return Agent().velocity().Magnitude(); }

bool CharacterNavMeshAgentMovement::IsTargetReached() const {
    const engine::NavMeshAgent& agent = Agent();
    // A path still being computed is ruled out first, since the remaining distance does not yet
    // describe the new route. After that, 0.04 counts as arrived and exactly 0.05 does not.
    return !agent.pathPending() && agent.remainingDistance() < kArrivalDistance;
}

void CharacterNavMeshAgentMovement::MoveTo(Vector3 position) {
    engine::NavMeshAgent& agent = Agent();
    // Stop leaves this flag set, so it is cleared before the request; it stays cleared even when
    // both requests below fail.
    if (agent.isStopped) agent.isStopped = false;
    if (agent.SetDestination(position)) return;
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(position, kSampleDistance, hit)) {
        engine::LogWarning(OwnerName() +
                           " CharacterNavMeshAgentMovement: Could not find a valid point on NavMesh near target position.");
        return;
    }
    if (!agent.SetDestination(hit.position))
        engine::LogWarning(OwnerName() + " CharacterNavMeshAgentMovement: SetDestination failed even after clamping to NavMesh.");
}

void CharacterNavMeshAgentMovement::Stop() {
    engine::NavMeshAgent& agent = Agent();
    // The guard lets Stop be called while this back-end is switched off; the flag then keeps its
    // earlier value.
    if (agent.isActiveAndEnabled()) agent.isStopped = true;
}

void CharacterNavMeshAgentMovement::Activate() { Agent().SetEnabled(true); }

void CharacterNavMeshAgentMovement::Deactivate() { Agent().SetEnabled(false); }

void CharacterNavMeshAgentMovement::InvokeOnTargetReached() { OnTargetReached.Invoke(); }

engine::NavMeshAgent& CharacterNavMeshAgentMovement::Agent() const { return *navMeshAgent; }

// Falls back to this component's own object when the character reference is unset, so a warning
// still names its source.
std::string CharacterNavMeshAgentMovement::OwnerName() const {
    const Character* owner = character.Get();
    return owner ? owner->sceneObject().name : sceneObject().name;
}

}  // namespace lawn
