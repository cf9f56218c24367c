#pragma once
// An animator controller as data (a config asset of type "RuntimeAnimatorController"):
//
//   {"parameters": [{"name": "Hide", "type": "Trigger"}, {"name": "Speed", "type": "Float", "defaultFloat": 0}],
//    "defaultState": "Idle",
//    "states": [{"name": "Idle", "clip": {"name": "BoxIdle", "length": 1, "loop": true}},
//               {"name": "Open", "speed": 1,
//                "clip": {"name": "BoxOpen", "length": 1.2,
//                         "events": [{"time": 0.4, "function": "OnUnpacked"}, {"time": 1.1, "function": "OnHidden"}],
//                         "rootPositions": [{"time": 0, "position": [0, 0, 0]}, {"time": 1.2, "position": [0, 0, 3]}]},
//                "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}],
//    "anyStateTransitions": [{"to": "Open", "conditions": [{"parameter": "Hide", "mode": "Trigger"}]}]}
//
// Parameter types: "Float", "Trigger". Condition modes: "Trigger" (the trigger is set; firing the
// transition resets it), "Greater" and "Less" (a float against `threshold`). A transition fires
// when all its conditions hold and, with hasExitTime, the state's normalized time has reached
// exitTime; it needs at least one of the two. An empty defaultState means the first state. Clip
// lengths are seconds (> 0); event times lie within the clip. Transitions are instant (no blends).
// A clip's root positions are where its root stands at those times, in the animated object's
// own axes, straight between keys and held before the first and after the last; the animator
// turns their change over a frame into root motion (Animator.h). Key times lie within the clip.
//
// Loading checks all of it and indexes it (ArgumentError naming the problem); a controller built
// in code is checked the first time an Animator uses it, or by calling Validate.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/math/Vector3.h"

namespace engine {

// The id of a state or parameter name (32-bit FNV-1a): stable across runs and platforms.
int AnimatorNameHash(std::string_view name);

enum class AnimatorControllerParameterType { Float, Trigger };
enum class AnimatorConditionMode { Trigger, Greater, Less };

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    void VisitFields(FieldVisitor& visitor);
};

struct RootPositionKey {
    float time = 0.0f;
    Vector3 position;
    void VisitFields(FieldVisitor& visitor);
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;  // in time order once validated
    std::vector<RootPositionKey> rootPositions;  // in time order once validated
    void VisitFields(FieldVisitor& visitor);

    bool HasRootMotion() const { return !rootPositions.empty(); }
    // The root's position after `time` seconds of play from the clip's start: a looping clip
    // adds one whole pass's displacement for every pass completed; one that does not loop holds
    // at its end.
    Vector3 RootPositionAfter(double time) const;

private:
    Vector3 RootPositionWithinPass(float time) const;
};

struct AnimatorCondition {
    std::string parameter;
    std::string mode = "Trigger";
    float threshold = 0.0f;
    // Resolved by Validate.
    int parameterIndex = -1;
    AnimatorConditionMode modeValue = AnimatorConditionMode::Trigger;
    void VisitFields(FieldVisitor& visitor);
};

struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    // For transitions from any state: whether it may restart the state it leads to.
    bool canTransitionToSelf = true;
    int destinationIndex = -1;  // resolved by Validate
    void VisitFields(FieldVisitor& visitor);
};

struct AnimatorState {
    std::string name;
    float speed = 1.0f;
    AnimationClip clip;
    std::vector<AnimatorTransition> transitions;
    int nameHash = 0;  // resolved by Validate
    void VisitFields(FieldVisitor& visitor);
};

struct AnimatorControllerParameter {
    std::string name;
    std::string type = "Float";
    float defaultFloat = 0.0f;
    // Resolved by Validate.
    int nameHash = 0;
    AnimatorControllerParameterType typeValue = AnimatorControllerParameterType::Float;
    void VisitFields(FieldVisitor& visitor);
};

class RuntimeAnimatorController : public ScriptableObject {
public:
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
    std::string defaultState;

    void VisitFields(FieldVisitor& visitor) override;
    void OnAfterDeserialize() override { Validate(); }

    // Checks and indexes the data; ArgumentError naming what is wrong. Call again after changes.
    void Validate();
    bool isValidated() const { return validated_; }

    // Indices by name hash (Animator::StringToHash), -1 when there is none.
    int FindState(int nameHash) const;
    int FindParameter(int nameHash) const;
    int defaultStateIndex() const { return defaultStateIndex_; }

private:
    void ValidateTransition(AnimatorTransition& transition, const std::string& where) const;

    std::unordered_map<int, int> stateByHash_;
    std::unordered_map<int, int> parameterByHash_;
    int defaultStateIndex_ = -1;
    bool validated_ = false;
};

}  // namespace engine
