/*
 * Runs a state machine over a controller's states and turns elapsed time into root motion and
 * event calls. Entry points that need the controller go through Bind, which resets the state and
 * parameter arrays when the controller reference has changed. Step then works in a fixed order:
 * take at most one transition, advance the clip clock, move the object, call the events passed.
 * State changes go through Enter, whose generation count lets event dispatch notice that a handler
 * switched state. Parameter values live in arrays indexed like the controller's parameter list.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <string>

#include "engine/anim/AnimationEvents.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Engine.h"
#include "engine/types/FieldVisitor.h"

namespace engine {
namespace {

// Callers that had only a hash pass an empty name, so the message falls back to the number: "with
// id 42" instead of "'Run'".
std::string Label(int id, std::string_view name) {
    return name.empty() ? "with id " + std::to_string(id) : "'" + std::string(name) + "'";
}

}  // namespace

// Passing the controller that is already bound restarts nothing, because Bind returns early when
// the reference is unchanged.
void Animator::SetController(RuntimeAnimatorController* controller) {
    runtimeAnimatorController = Ref<RuntimeAnimatorController>(controller);
    Bind();
}

// Compares references on each call, so assigning the public field directly is also picked up at
// the next use. With a null controller state_ stays -1, which Step and the state query test before
// indexing.
RuntimeAnimatorController* Animator::Bind() {
    RuntimeAnimatorController* controller = runtimeAnimatorController.Get();
    if (bound_ == runtimeAnimatorController) return controller;
    state_ = -1;
    if (controller && !controller->isValidated()) controller->Validate();
    // Must be set before Rewind, which calls Bind again; otherwise the two would recurse without
    // end.
    bound_ = runtimeAnimatorController;
    if (controller) Rewind();
    return controller;
}

void Animator::Rewind() {
    RuntimeAnimatorController* controller = Bind();
    if (!controller) return;
    // Both arrays get one slot per parameter whatever its type, so one parameter index serves
    // either array.
    floats_.assign(controller->parameters.size(), 0.0f);
    triggers_.assign(controller->parameters.size(), false);
    for (std::size_t i = 0; i < controller->parameters.size(); ++i) floats_[i] = controller->parameters[i].defaultFloat;
    Enter(controller->defaultStateIndex());
}

void Animator::Enter(int state) {
    state_ = state;
    time_ = 0.0;
    fresh_ = true;
    // Counts re-entry into the same state too, which comparing state_ alone would miss.
    ++generation_;
}

// Resolves an id to an index that is valid in floats_ and triggers_, or logs and returns -1. A
// parameter of the wrong type is refused like a missing one, and the warning then names the type
// that was asked for.
int Animator::Parameter(int id, std::string_view name, AnimatorControllerParameterType type) {
    RuntimeAnimatorController* controller = Bind();
    if (!controller) {
        LogWarning("Animator on '" + sceneObject().name + "' has no controller");
        return -1;
    }
    int index = controller->FindParameter(id);
    if (index < 0 || controller->parameters[static_cast<std::size_t>(index)].typeValue != type) {
        LogWarning("Animator on '" + sceneObject().name + "': parameter " + Label(id, name) + " does not exist" +
                   (index < 0 ? "" : " as a " + std::string(type == AnimatorControllerParameterType::Float ? "Float" : "Trigger")));
        return -1;
    }
    return index;
}

void Animator::SetTrigger(int id, std::string_view name) {
    int index = Parameter(id, name, AnimatorControllerParameterType::Trigger);
    if (index >= 0) triggers_[static_cast<std::size_t>(index)] = true;
}

void Animator::ResetTrigger(int id, std::string_view name) {
    int index = Parameter(id, name, AnimatorControllerParameterType::Trigger);
    if (index >= 0) triggers_[static_cast<std::size_t>(index)] = false;
}

// Reads without consuming: a trigger stays set until a transition that tests it is taken,
// ResetTrigger clears it or the animator rewinds.
bool Animator::GetTrigger(std::string_view name) {
    int index = Parameter(StringToHash(name), name, AnimatorControllerParameterType::Trigger);
    return index >= 0 && triggers_[static_cast<std::size_t>(index)];
}

void Animator::SetFloat(int id, float value, std::string_view name) {
    int index = Parameter(id, name, AnimatorControllerParameterType::Float);
    if (index >= 0) floats_[static_cast<std::size_t>(index)] = value;
}

float Animator::GetFloat(int id, std::string_view name) {
    int index = Parameter(id, name, AnimatorControllerParameterType::Float);
    return index >= 0 ? floats_[static_cast<std::size_t>(index)] : 0.0f;
}

void Animator::Play(int stateId, std::string_view name) {
    RuntimeAnimatorController* controller = Bind();
    int state = controller ? controller->FindState(stateId) : -1;
    if (state < 0) {
        LogWarning("Animator on '" + sceneObject().name + "': state " + Label(stateId, name) + " does not exist");
        return;
    }
    Enter(state);
}

bool Animator::HasState(std::string_view stateName) {
    RuntimeAnimatorController* controller = Bind();
    return controller && controller->FindState(StringToHash(stateName)) >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() {
    RuntimeAnimatorController* controller = Bind();
    if (!controller || state_ < 0) return {};
    const AnimatorState& state = controller->states[static_cast<std::size_t>(state_)];
    return {state.name, state.nameHash, static_cast<float>(NormalizedTime()), state.clip.length, state.clip.loop};
}

// Needs a bound controller and a valid state_, which callers check first. Time is not wrapped, so
// 3 s into a 2 s clip gives 1.5.
double Animator::NormalizedTime() const {
    const AnimatorState& state = bound_->states[static_cast<std::size_t>(state_)];
    return time_ / static_cast<double>(state.clip.length);
}

void Animator::VisitFields(FieldVisitor& visitor) {
    visitor.Field("controller", runtimeAnimatorController);
    visitor.Field("speed", speed);
    visitor.Field("applyRootMotion", applyRootMotion);
}

void Animator::Update() { Step(Engine::Current().time().deltaTime()); }

void Animator::Step(float deltaTime) {
    RuntimeAnimatorController* controller = Bind();
    if (!controller || state_ < 0) return;
    TakeTransition();
    // Looked up after TakeTransition, since that may have changed state_; the new state's clip and
    // speed then apply within this same step.
    const AnimatorState& state = controller->states[static_cast<std::size_t>(state_)];
    double rate = static_cast<double>(speed) * static_cast<double>(state.speed);
    // Written as a negated comparison so that NaN is caught too. Negative, NaN or infinite rates
    // freeze the clip rather than run it backwards.
    if (!(rate > 0.0) || !std::isfinite(rate)) rate = 0.0;
    double delta = deltaTime > 0.0f ? static_cast<double>(deltaTime) * rate : 0.0;
    // Sampled before Advance moves time_; the difference between the two samples is this step's
    // root motion.
    const Vector3 rootBefore = state.clip.RootPositionAfter(time_);
    std::vector<std::string> events = Advance(delta);
    MoveRoot(state.clip.RootPositionAfter(time_) - rootBefore);
    Fire(events);
}

void Animator::MoveRoot(const Vector3& localDelta) {
    // Stored before any handler runs, because handlers read it through deltaPosition or
    // ApplyBuiltinRootMotion.
    deltaPosition_ = transform().rotation() * localDelta;
    bool handled = false;
    // Found through the object's list by type: a frame of an object without handlers costs no
    // list and no cast. Handlers may change the object, so each is held by a weak handle.
    if (const std::vector<IAnimatorMoveHandler*> found = sceneObject().GetComponents<IAnimatorMoveHandler>();
        !found.empty()) {
        Ref<Animator> self(this);
        std::vector<std::pair<Ref<Component>, IAnimatorMoveHandler*>> handlers;
        for (IAnimatorMoveHandler* handler : found) handlers.emplace_back(dynamic_cast<Component*>(handler), handler);
        for (auto& [ref, handler] : handlers) {
            if (!self) return;
            if (!ref || !ref->isActiveAndEnabled()) continue;
            // Only an active handler counts. If every handler is disabled, the animator falls back
            // to applyRootMotion as though there were none.
            handled = true;
            InvokeLogged("OnAnimatorMove", sceneObject().name, [handler = handler] { handler->OnAnimatorMove(); });
        }
    }
    if (!handled && applyRootMotion) ApplyBuiltinRootMotion();
}

// Adds the stored delta on each call, so calling it twice in one step moves the object twice.
void Animator::ApplyBuiltinRootMotion() {
    if (deltaPosition_ == Vector3::Zero()) return;
    transform().SetPosition(transform().position() + deltaPosition_);
}

// All conditions must hold together, and a transition with neither conditions nor exit time holds
// at once. Normalized time counts loops, so an exit time of 0.75 is still met at 1.2, in the
// second pass. Both float comparisons are strict: a value equal to the threshold fails.
bool Animator::Holds(const AnimatorTransition& transition) const {
    if (transition.hasExitTime && NormalizedTime() < static_cast<double>(transition.exitTime)) return false;
    for (const AnimatorCondition& c : transition.conditions) {
        auto p = static_cast<std::size_t>(c.parameterIndex);
        switch (c.modeValue) {
            case AnimatorConditionMode::Trigger:
                if (!triggers_[p]) return false;
                break;
            case AnimatorConditionMode::Greater:
                if (!(floats_[p] > c.threshold)) return false;
                break;
            case AnimatorConditionMode::Less:
                if (!(floats_[p] < c.threshold)) return false;
                break;
        }
    }
    return true;
}

bool Animator::TakeTransition() {
    const RuntimeAnimatorController& controller = *bound_;
    const AnimatorTransition* taken = nullptr;
    for (const AnimatorTransition& t : controller.anyStateTransitions) {
        // Without this skip, an any-state transition whose conditions stay true would restart its
        // own destination on every step.
        if (t.destinationIndex == state_ && !t.canTransitionToSelf) continue;
        if (Holds(t)) {
            taken = &t;
            break;
        }
    }
    if (!taken)
        for (const AnimatorTransition& t : controller.states[static_cast<std::size_t>(state_)].transitions)
            if (Holds(t)) {
                taken = &t;
                break;
            }
    if (!taken) return false;
    // Only the taken transition's triggers are consumed; others remain set and can drive a later
    // step.
    for (const AnimatorCondition& c : taken->conditions)
        if (c.modeValue == AnimatorConditionMode::Trigger) triggers_[static_cast<std::size_t>(c.parameterIndex)] = false;
    Enter(taken->destinationIndex);
    return true;
}

// Moves the clock from `from` to `to` and collects events in the half-open span after `from` up to
// and including `to`, so one lying on a step boundary fires once. Names come out in time order
// only if clip.events is sorted by time.
std::vector<std::string> Animator::Advance(double delta) {
    const AnimationClip& clip = bound_->states[static_cast<std::size_t>(state_)].clip;
    double from = time_, to = time_ + delta;
    // The first advance after entry also accepts `from` itself, or an event at time 0 would never
    // fire on the first pass. The flag is used up even by a step of zero length.
    bool includeFrom = fresh_;
    fresh_ = false;
    time_ = to;
    std::vector<std::string> passed;
    if (clip.events.empty()) return passed;
    auto passes = [&](double t) { return (includeFrom ? t >= from : t > from) && t <= to; };
    // The clock keeps growing past the clip's end here, so events already passed cannot come round
    // again.
    if (!clip.loop) {
        for (const AnimationEvent& e : clip.events)
            if (passes(e.time)) passed.push_back(e.functionName);
        return passed;
    }
    // Every pass of the loop in the step; one pass either side absorbs rounding in the division,
    // and `passes` decides.
    double length = clip.length;
    // With length 2, from 1.5 and to 4.5, passes 0 to 3 are tried. An event at 0.5 gives times
    // 0.5, 2.5, 4.5 and 6.5, of which 2.5 and 4.5 are kept.
    double first = std::max(0.0, std::floor(from / length) - 1.0);
    double last = std::floor(to / length) + 1.0;
    for (double pass = first; pass <= last; pass += 1.0)
        for (const AnimationEvent& e : clip.events)
            if (passes(pass * length + e.time)) passed.push_back(e.functionName);
    return passed;
}

void Animator::Fire(const std::vector<std::string>& events) {
    if (events.empty()) return;
    Ref<Animator> self(this);
    unsigned long long generation = generation_;
    SceneObject& object = sceneObject();
    // Built before the loop because a handler may change the state or controller, after which
    // state_ would no longer name the state these events came from.
    std::string context = "' of state '" + bound_->states[static_cast<std::size_t>(state_)].name + "' on '" + object.name;
    for (const std::string& function : events) {
        // Checked before each event, with the weak handle first so that no member is read once a
        // handler has destroyed the animator.
        if (!self || !isActiveAndEnabled() || generation_ != generation) return;
        if (AnimationEvents::Send(object, function) == 0)
            LogWarning("Animation event '" + function + context + "' has no receiver");
    }
}

}  // namespace engine
