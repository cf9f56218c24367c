#pragma once
// Base of the components that make a piece of the game appear and disappear, with a short tween
// or at once. It owns the protocol every kind follows: lazy initialisation, the shown flag, the
// two events and the tween id. OnShown and OnHidden mark the start of an animation, not its end,
// and IsShown follows the last call, not what is on screen.
//
// Every tween a kind starts carries tweenId (the component's instance id); each operation kills
// the running one first, so at most one sequence per component runs, and a killed sequence runs
// no completion.
//
// Kinds overriding Show(float) / Hide(float) hide these two overloads by C++ name lookup; they
// bring them back with `using ShowerHider::Show;` and `using ShowerHider::Hide;`.
#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class ShowerHider : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<ShowerHider>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Ends initialisation with HideNow().
    bool hideOnAwake = false;
    // Every animated show first puts the target back to the kind's start state.
    bool showAlwaysFromZero = false;
    float defaultDuration = 0.2f;

    bool IsShown() const { return isShown; }
    float Duration() const { return defaultDuration; }

    engine::Event<> OnShown;
    engine::Event<> OnHidden;

    void Show() { Show(defaultDuration); }
    void Hide() { Hide(defaultDuration); }
    virtual void Show(float duration);
    virtual void Hide(float duration);
    virtual void ShowNow();
    virtual void HideNow();

protected:
    void Awake() override;
    void OnDestroy() override;

    // Kinds remember their target's initial values first, then call this, so that a hide during
    // initialisation cannot spoil them.
    virtual void Initialize();
    void TryInitialize();

    // Kills this component's running tweens without completing them.
    void KillTweens() const;
    // A sequence under tweenId that dies with this component even when it is destroyed without
    // ever having been awake (and so without its OnDestroy).
    engine::Sequence NewSequence();

    int tweenId = 0;
    bool isInitialized = false;

private:
    bool isShown = false;
};

}  // namespace lawn
