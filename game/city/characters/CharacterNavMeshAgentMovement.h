#pragma once
// The destination back-end: sends its character to a point through a navigation-mesh agent,
// which plans once per request and follows the path by itself.
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class Character;

class CharacterNavMeshAgentMovement : public engine::Component {
public:
    // How far from an unreachable target the nearest mesh point is looked for.
    static constexpr float kSampleDistance = 1024.0f;
    // Closer than this to the path end counts as arrived.
    static constexpr float kArrivalDistance = 0.05f;

    static void DescribeType(engine::TypeBuilder<CharacterNavMeshAgentMovement>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    engine::Ref<Character> character;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;

    // Raised by the character's per-frame step on arrival, before it stops.
    engine::Event<> OnTargetReached;

    void Initialize() {}

    float Speed() const;
    void SetSpeed(float speed);
    float Radius() const;
    float CurrentSpeed() const;
    bool IsTargetReached() const;

    // Un-stops the agent and asks for `position`; a refused target is clamped to the nearest
    // mesh point; what cannot be reached even then is logged and the old destination stays.
    void MoveTo(engine::Vector3 position);
    // Marks the agent stopped while it is live.
    void Stop();
    void Activate();
    void Deactivate();
    void InvokeOnTargetReached();

private:
    engine::NavMeshAgent& Agent() const;
    std::string OwnerName() const;
};

}  // namespace lawn
