/*
 * Checks an animator controller's data, resolves the names in it to indices, and computes where a
 * clip's root stands after a given play time. The VisitFields methods pass the stored fields to a
 * visitor. Validate then walks parameters, states, the default state and transitions in that
 * order, because transitions refer to both parameters and states. On the way it sorts events and
 * root positions in place and fills the hash maps that FindState and FindParameter read. Sampling
 * a root position depends on that sorting and on the positive clip length Validate demands.
 */
#include "engine/anim/RuntimeAnimatorController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Errors.h"
#include "engine/types/FieldVisitor.h"

namespace engine {
namespace {

bool IsFinite(float value) { return std::isfinite(value); }

// Throws instead of returning, so code after a failed check can rely on the condition it tested,
// and Validate reports the first problem it meets.
[[noreturn]] void Fail(const RuntimeAnimatorController& controller, const std::string& problem) {
    throw ArgumentError("animator controller '" + controller.name + "': " + problem);
}

}  // namespace

int AnimatorNameHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // Without the cast, a byte above 127 would sign-extend where char is signed and disturb
        // the upper bits, so ids would differ between platforms. An empty name skips the loop and
        // gives -2128831035, the start value wrapped to int; negative ids are ordinary.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);  // modular since C++20
}

void AnimationEvent::VisitFields(FieldVisitor& visitor) {
    visitor.Field("time", time);
    visitor.Field("function", functionName);
}

void RootPositionKey::VisitFields(FieldVisitor& visitor) {
    visitor.Field("time", time);
    visitor.Field("position", position);
}

void AnimationClip::VisitFields(FieldVisitor& visitor) {
    visitor.Field("name", name);
    visitor.Field("length", length);
    visitor.Field("loop", loop);
    visitor.Field("events", events);
    visitor.Field("rootPositions", rootPositions);
}

// Needs at least one key, in time order. Two keys at the same time make a jump: with z 0 at time
// 0, z 2 at 1, z 5 at 1 and z 5 at 2, time 1 still gives z 2, while 1.5 falls in the last segment
// and gives z 5.
Vector3 AnimationClip::RootPositionWithinPass(float time) const {
    if (time <= rootPositions.front().time) return rootPositions.front().position;
    for (std::size_t i = 1; i < rootPositions.size(); ++i) {
        const RootPositionKey& a = rootPositions[i - 1];
        const RootPositionKey& b = rootPositions[i];
        if (time > b.time) continue;
        const float span = b.time - a.time;
        return span > 0.0f ? Vector3::Lerp(a.position, b.position, (time - a.time) / span) : b.position;
    }
    return rootPositions.back().position;
}

Vector3 AnimationClip::RootPositionAfter(double time) const {
    if (rootPositions.empty()) return Vector3::Zero();
    // Written as a negation so that NaN gives the start position as well.
    if (!(time > 0.0)) return RootPositionWithinPass(0.0f);
    const double clipLength = static_cast<double>(length);
    // Exactly at its end a looping clip takes its end position here. Just past it the sum below
    // carries on from the same point, since one pass's displacement plus the start position is the
    // end position.
    if (!loop || time <= clipLength) return RootPositionWithinPass(static_cast<float>(std::min(time, clipLength)));
    // With length 2 and z going from 0 to 3, time 5 gives 2 passes of 3 plus 1.5 for the remaining
    // second, so z is 7.5. The split is done in double and the remainder narrowed only afterwards,
    // which keeps it accurate late in a long play.
    const double passes = std::floor(time / clipLength);
    const Vector3 perPass = RootPositionWithinPass(length) - RootPositionWithinPass(0.0f);
    return perPass * static_cast<float>(passes) + RootPositionWithinPass(static_cast<float>(time - passes * clipLength));
}

void AnimatorCondition::VisitFields(FieldVisitor& visitor) {
    visitor.Field("parameter", parameter);
    visitor.Field("mode", mode);
    visitor.Field("threshold", threshold);
}

void AnimatorTransition::VisitFields(FieldVisitor& visitor) {
    visitor.Field("to", to);
    visitor.Field("conditions", conditions);
    visitor.Field("hasExitTime", hasExitTime);
    visitor.Field("exitTime", exitTime);
    visitor.Field("canTransitionToSelf", canTransitionToSelf);
}

void AnimatorState::VisitFields(FieldVisitor& visitor) {
    visitor.Field("name", name);
    visitor.Field("speed", speed);
    visitor.Field("clip", clip);
    visitor.Field("transitions", transitions);
}

void AnimatorControllerParameter::VisitFields(FieldVisitor& visitor) {
    visitor.Field("name", name);
    visitor.Field("type", type);
    visitor.Field("defaultFloat", defaultFloat);
}

void RuntimeAnimatorController::VisitFields(FieldVisitor& visitor) {
    visitor.Field("parameters", parameters);
    visitor.Field("states", states);
    visitor.Field("anyStateTransitions", anyStateTransitions);
    visitor.Field("defaultState", defaultState);
}

int RuntimeAnimatorController::FindState(int nameHash) const {
    auto found = stateByHash_.find(nameHash);
    return found == stateByHash_.end() ? -1 : found->second;
}

int RuntimeAnimatorController::FindParameter(int nameHash) const {
    auto found = parameterByHash_.find(nameHash);
    return found == parameterByHash_.end() ? -1 : found->second;
}

void RuntimeAnimatorController::Validate() {
    // Cleared before the first check, so a throw part way leaves the controller marked as not
    // validated even if an earlier call had succeeded.
    validated_ = false;
    stateByHash_.clear();
    parameterByHash_.clear();

    for (std::size_t i = 0; i < parameters.size(); ++i) {
        AnimatorControllerParameter& p = parameters[i];
        if (p.name.empty()) Fail(*this, "parameter " + std::to_string(i) + " has no name");
        if (p.type == "Float")
            p.typeValue = AnimatorControllerParameterType::Float;
        else if (p.type == "Trigger")
            p.typeValue = AnimatorControllerParameterType::Trigger;
        else
            Fail(*this, "parameter '" + p.name + "' has the unknown type '" + p.type + "'");
        if (!IsFinite(p.defaultFloat)) Fail(*this, "parameter '" + p.name + "' has a non-finite default");
        p.nameHash = AnimatorNameHash(p.name);
        // emplace inserts nothing when the hash is taken, whether by the same name or by another
        // that hashes alike. Refusing both lets one id stand for one parameter. States have their
        // own map, so a state and a parameter may share a name.
        if (!parameterByHash_.emplace(p.nameHash, static_cast<int>(i)).second)
            Fail(*this, "parameter '" + p.name + "' is declared twice (or its id clashes)");
    }

    if (states.empty()) Fail(*this, "it has no states");
    for (std::size_t i = 0; i < states.size(); ++i) {
        AnimatorState& s = states[i];
        if (s.name.empty()) Fail(*this, "state " + std::to_string(i) + " has no name");
        std::string where = "state '" + s.name + "'";
        // NaN makes the comparison false, so the negated test catches it; infinity passes that
        // test and is caught by IsFinite. Speed 0 is accepted.
        if (!(s.speed >= 0.0f) || !IsFinite(s.speed)) Fail(*this, where + ": speed must be finite and not negative");
        if (!(s.clip.length > 0.0f) || !IsFinite(s.clip.length)) Fail(*this, where + ": the clip length must be positive");
        for (const AnimationEvent& e : s.clip.events) {
            if (e.functionName.empty()) Fail(*this, where + ": an event names no function");
            if (!(e.time >= 0.0f && e.time <= s.clip.length))
                Fail(*this, where + ": event '" + e.functionName + "' lies outside the clip");
        }
        // Sorting comes after the range checks, which reject the NaN times that would break the
        // ordering. Being stable, it keeps events at the same time in the order they were written.
        std::stable_sort(s.clip.events.begin(), s.clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        for (const RootPositionKey& k : s.clip.rootPositions) {
            if (!(k.time >= 0.0f && k.time <= s.clip.length)) Fail(*this, where + ": a root position lies outside the clip");
            if (!IsFinite(k.position.x) || !IsFinite(k.position.y) || !IsFinite(k.position.z))
                Fail(*this, where + ": a root position is not finite");
        }
        std::stable_sort(s.clip.rootPositions.begin(), s.clip.rootPositions.end(),
                         [](const RootPositionKey& a, const RootPositionKey& b) { return a.time < b.time; });
        s.nameHash = AnimatorNameHash(s.name);
        if (!stateByHash_.emplace(s.nameHash, static_cast<int>(i)).second)
            Fail(*this, where + " is declared twice (or its id clashes)");
    }

    // Index 0 exists, because an empty state list was refused above.
    defaultStateIndex_ = defaultState.empty() ? 0 : FindState(AnimatorNameHash(defaultState));
    if (defaultStateIndex_ < 0) Fail(*this, "the default state '" + defaultState + "' does not exist");

    // This is a second pass because a transition may lead to a state declared later: stateByHash_
    // has to be complete before destinations are looked up.
    for (AnimatorState& s : states)
        for (AnimatorTransition& t : s.transitions) ValidateTransition(t, "a transition of state '" + s.name + "'");
    for (AnimatorTransition& t : anyStateTransitions) ValidateTransition(t, "a transition from any state");
    validated_ = true;
}

// Const covers the controller's own members; the resolved indices and modes are written into the
// transition passed in. The exit time must be valid even when hasExitTime is false.
void RuntimeAnimatorController::ValidateTransition(AnimatorTransition& transition, const std::string& where) const {
    transition.destinationIndex = FindState(AnimatorNameHash(transition.to));
    if (transition.destinationIndex < 0) Fail(*this, where + " leads to the unknown state '" + transition.to + "'");
    if (transition.conditions.empty() && !transition.hasExitTime)
        Fail(*this, where + " to '" + transition.to + "' has neither a condition nor an exit time");
    if (!(transition.exitTime >= 0.0f) || !IsFinite(transition.exitTime))
        Fail(*this, where + " to '" + transition.to + "' has a bad exit time");
    for (AnimatorCondition& c : transition.conditions) {
        c.parameterIndex = FindParameter(AnimatorNameHash(c.parameter));
        if (c.parameterIndex < 0) Fail(*this, where + " tests the unknown parameter '" + c.parameter + "'");
        AnimatorControllerParameterType type = parameters[static_cast<std::size_t>(c.parameterIndex)].typeValue;
        if (c.mode == "Trigger")
            c.modeValue = AnimatorConditionMode::Trigger;
        else if (c.mode == "Greater")
            c.modeValue = AnimatorConditionMode::Greater;
        else if (c.mode == "Less")
            c.modeValue = AnimatorConditionMode::Less;
        else
            Fail(*this, where + " has the unknown condition mode '" + c.mode + "'");
        bool wantsTrigger = c.modeValue == AnimatorConditionMode::Trigger;
        // Both sides have to agree: Greater on a Trigger parameter compares false with true and
        // fails, and so does Trigger on a Float.
        if (wantsTrigger != (type == AnimatorControllerParameterType::Trigger))
            Fail(*this, where + ": condition mode '" + c.mode + "' does not suit parameter '" + c.parameter + "'");
        if (!IsFinite(c.threshold)) Fail(*this, where + " has a non-finite threshold");
    }
}

}  // namespace engine
