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
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/RuntimeAnimatorController.h"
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

class Animator final : public Component {
public:
    static constexpr int kExecutionOrder = 900;
    static int StringToHash(std::string_view name) { return AnimatorNameHash(name); }

    Ref<RuntimeAnimatorController> runtimeAnimatorController;
    float speed = 1.0f;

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
    double NormalizedTime() const;

    Ref<RuntimeAnimatorController> bound_;
    std::vector<float> floats_;
    std::vector<bool> triggers_;
    int state_ = -1;
    double time_ = 0.0;
    bool fresh_ = true;  // the next advance includes time 0
    unsigned long long generation_ = 0;  // counts state entries
};

}  // namespace engine
