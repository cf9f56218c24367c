#pragma once
// Plays a RuntimeAnimatorController on its object: one current state whose clip time runs with
// the frame's scaled deltaTime times `speed` and the state's speed. Each Update (execution order
// kExecutionOrder: after gameplay, before cameras) first takes the first transition that holds
// (from any state, then from the current state, in list order; one per frame), then advances the
// clip and fires its events. An event fires once each time the clip time passes it, in time
// order: a looping clip fires its events on every loop, also several loops in one big step; a
// clip that does not loop fires each event once and then holds at its end. Entering a state
// (by a transition or Play) starts it at 0 and the next advance includes time 0. Events call
// methods registered with AnimationEvents on the components of the animator's object; when an
// event handler changes the state, or disables or destroys the animator, the rest of that
// frame's events are dropped.
//
// Disabling the animator (or deactivating its object) rewinds it: default state, time 0,
// parameters at their defaults. Parameters set while it is inactive are kept for its next enable.
//
// Root motion: each Step, after the clip has advanced and before its events fire, the change of
// the clip's root position over the step, turned by the object's rotation into world axes, is the
// frame's deltaPosition. Components of the object that handle OnAnimatorMove are then called and
// decide what to do with it (ApplyBuiltinRootMotion moves the object by it); without such a
// handler the animator moves the object itself when applyRootMotion is set.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    // Clip time over clip length, counting loops (2.5: halfway through the third pass).
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool loop = false;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// A component that takes over the animator's root motion on its object.
class IAnimatorMoveHandler {
public:
    virtual ~IAnimatorMoveHandler() = default;
    virtual void OnAnimatorMove() = 0;
};

class Animator final : public Component {
public:
    static constexpr int kExecutionOrder = 900;
    static int StringToHash(std::string_view name) { return AnimatorNameHash(name); }

    Ref<RuntimeAnimatorController> runtimeAnimatorController;
    float speed = 1.0f;
    bool applyRootMotion = false;

    // The root motion of the last Step, in world axes.
    Vector3 deltaPosition() const { return deltaPosition_; }
    // Moves the object by the last Step's root motion.
    void ApplyBuiltinRootMotion();

    // Replaces the controller and starts it from its default state.
    void SetController(RuntimeAnimatorController* controller);

    // Unknown parameters (or of another type) are logged as warnings and ignored.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), name); }
    void SetTrigger(int id) { SetTrigger(id, {}); }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name), name); }
    void ResetTrigger(int id) { ResetTrigger(id, {}); }
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(int id, float value) { SetFloat(id, value, {}); }
    float GetFloat(std::string_view name) { return GetFloat(StringToHash(name), name); }
    float GetFloat(int id) { return GetFloat(id, {}); }
    bool GetTrigger(std::string_view name);

    // Enters the state now, at time 0; an unknown state is logged as a warning.
    void Play(std::string_view stateName) { Play(StringToHash(stateName), stateName); }
    void Play(int stateId) { Play(stateId, {}); }
    bool HasState(std::string_view stateName);

    AnimatorStateInfo GetCurrentAnimatorStateInfo();

    // One frame's work for `deltaTime` seconds; Update calls it with the scaled delta.
    void Step(float deltaTime);

    int ExecutionOrder() const override { return kExecutionOrder; }
    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Awake() override { Bind(); }
    void Update() override;
    void OnDisable() override { Rewind(); }

private:
    void SetTrigger(int id, std::string_view name);
    void ResetTrigger(int id, std::string_view name);
    void SetFloat(int id, float value, std::string_view name);
    float GetFloat(int id, std::string_view name);
    void Play(int stateId, std::string_view name);

    RuntimeAnimatorController* Bind();
    int Parameter(int id, std::string_view name, AnimatorControllerParameterType type);
    void Rewind();
    void Enter(int state);
    bool TakeTransition();
    bool Holds(const AnimatorTransition& transition) const;
    // The functions of the events the clip passes, in time order.
    std::vector<std::string> Advance(double delta);
    void Fire(const std::vector<std::string>& events);
    void MoveRoot(const Vector3& localDelta);
    double NormalizedTime() const;

    Ref<RuntimeAnimatorController> bound_;
    std::vector<float> floats_;
    std::vector<bool> triggers_;
    int state_ = -1;
    double time_ = 0.0;
    bool fresh_ = true;  // the next advance includes time 0
    unsigned long long generation_ = 0;  // counts state entries
    Vector3 deltaPosition_;
};

}  // namespace engine
