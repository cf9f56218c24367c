#pragma once
// The state machine behind every tween handle. Internal to the tween module: game code uses
// Tween, Sequence and TweenManager.
//
// A tween's time is counted per cycle: `cyclePos` runs from 0 to the cycle's duration while
// `loopIndex` counts cycles. The timeline position that gets rendered is cyclePos on forward
// cycles and duration - cyclePos on the backward cycles of a yo-yo loop.
#include <functional>
#include <memory>

#include "engine/object/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTypes.h"

namespace engine {
class TweenManager;
}

namespace engine::detail {

// A time this close to a boundary counts as on it, so float frame steps that add up to a duration
// land on its end in that frame rather than one frame later.
inline constexpr double kTimeEpsilon = 1e-5;

class SequenceCore;

class TweenCore {
public:
    explicit TweenCore(TweenManager& owner) : manager(&owner) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings.
    TweenId id;
    const void* targetKey = nullptr;
    std::shared_ptr<const bool> targetAlive;
    float delay = 0.0f;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    TimeBase timeBase = TimeBase::Scaled;
    bool autoKill = true;
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // State.
    TweenManager* manager;
    SequenceCore* parent = nullptr;
    bool killed = false;
    bool paused = false;
    bool complete = false;
    bool started = false;
    double delayLeft = 0.0;

    virtual double CycleDuration() const = 0;
    // Delay excluded; infinite for endless loops.
    double FullDuration() const;
    double Elapsed() const;
    int CompletedLoops() const;
    bool IsDead() const;
    bool IsNested() const { return parent != nullptr; }
    bool Matches(const TweenId& idOrTarget) const;
    // False once its target (or, for a sequence, any nested tween's target) has been destroyed.
    virtual bool TargetsAlive() const;

    // Top level: the manager passes time.
    void Advance(double dt);
    void Complete();
    void Kill(bool complete);
    // Dies without callbacks and without writing anything more (its target is gone).
    void KillSilently() { killed = true; }
    void Restart();
    void SetDelay(float seconds);

    // Nested: the parent sequence puts the tween at `position` of its full duration.
    void Goto(double position, bool fire);
    double NestedPosition() const { return nestedPosition_; }

    // Value-tween options; other kinds ignore them.
    virtual void SetEase(Ease, float overshootOrAmplitude, float period) {
        (void)overshootOrAmplitude;
        (void)period;
    }
    virtual void SetRelative(bool) {}
    virtual void SetSnapping(bool) {}
    virtual void ApplyFrom(bool relative) { (void)relative; }

protected:
    // Captures the start values, once, when the tween first starts.
    virtual void Startup() {}
    // Moves the current cycle's timeline from `from` to `to` (either direction). With `fire`,
    // callbacks on the way run; `atCycleStart` says `from` is where the cycle began, so callbacks
    // placed exactly there run too.
    virtual void Render(double from, double to, bool fire, bool atCycleStart) = 0;

    // Runs a callback from a copy, so that it may replace itself.
    static void Call(const std::function<void()>& callback) {
        if (callback) {
            auto copy = callback;
            copy();
        }
    }

private:
    struct BusyScope;

    void Begin(bool fire);
    bool MoveForward(double amount, bool fire, bool stopAtCycleEnd);
    void MoveBack(double amount, bool fire);
    void RenderCycle(double fromPos, double toPos, bool fire);
    void BeginNextCycle();
    bool IsForwardCycle() const { return loopType == LoopType::Restart || loopIndex_ % 2 == 0; }
    bool IsLastCycle() const { return loops >= 0 && loopIndex_ >= loops - 1; }
    void Finish();
    void RunRequests();

    int loopIndex_ = 0;
    double cyclePos_ = 0.0;
    bool cycleStart_ = true;
    double nestedPosition_ = 0.0;
    int busy_ = 0;
    bool completeRequested_ = false;
    bool killRequested_ = false;
    bool restartRequested_ = false;
};

}  // namespace engine::detail
