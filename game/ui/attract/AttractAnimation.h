#pragma once
// Small tween components that draw the eye to something: a pop, a pulse, a splash ring, a flash.
// The base fixes the protocol every kind follows: lazy initialisation, the tween id (the
// component's instance id), start and stop, and an optional automatic play while enabled. Every
// start and stop kills the running tweens of this component first, so at most one sequence runs,
// and a killed sequence runs no completion. All kinds run in scaled game time with the default
// ease.
#include "engine/object/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class AttractAnimation : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<AttractAnimation>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    float Duration() const { return duration; }
    // Stays true after a one-shot animation has ended; only StopAnimation clears it.
    bool IsPlaying() const { return isPlaying; }

    void TryInitialize();
    virtual void StartAnimation();
    virtual void StopAnimation();

    // Seconds; the scale and splash kinds wait this long before each pop or cycle.
    float delay = 0.0f;
    float duration = 1.0f;
    // Starts when enabled and stops when disabled.
    bool autoPlay = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void OnInitialize();
    // The common opening of every start and stop: initialise, set IsPlaying, kill the running
    // tweens.
    void BeginTransition(bool playing);
    void KillTweens() const;
    // A sequence under tweenId that also dies with this component.
    engine::Sequence NewSequence();

    int tweenId = 0;
    bool isInitialized = false;

private:
    bool isPlaying = false;
};

}  // namespace lawn
