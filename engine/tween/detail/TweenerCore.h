#pragma once
// A tween of one value over one duration: the base of value, punch and path tweens and of
// delayed calls.
#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

class TweenerCore : public TweenCore {
public:
    TweenerCore(TweenManager& owner, float duration);

    double CycleDuration() const override { return duration_; }
    void SetEase(Ease ease, float overshootOrAmplitude, float period) override {
        ease_ = ease;
        overshoot_ = overshootOrAmplitude;
        period_ = period;
    }

protected:
    void Render(double from, double to, bool fire, bool atCycleStart) override;
    // The value at eased time e (0 < t < 1; e may leave [0, 1] with overshooting eases).
    virtual void ApplyAt(float eased) = 0;
    // Exactly the start or the end value.
    virtual void ApplyStart() = 0;
    virtual void ApplyEnd() = 0;

private:
    double duration_;
    Ease ease_ = kDefaultEase;
    float overshoot_ = kDefaultOvershoot;
    float period_ = kDefaultPeriod;
};

// Time passes and nothing is written: delayed calls.
class IntervalCore final : public TweenerCore {
public:
    using TweenerCore::TweenerCore;

protected:
    void ApplyAt(float) override {}
    void ApplyStart() override {}
    void ApplyEnd() override {}
};

}  // namespace engine::detail
