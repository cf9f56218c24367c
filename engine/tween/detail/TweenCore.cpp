/*
 * Drives one tween through delay, start, cycles, completion and death. Advance steps a top-level
 * tween, while a sequence places its nested ones with Goto; both run Begin once, then let
 * MoveForward or MoveBack cut the distance at cycle ends and pass each piece to the virtual
 * Render. User callbacks may run inside these steps, so IsDead is tested again after them, and
 * requests flagged meanwhile are carried out by RunRequests.
 */
#include "engine/tween/detail/TweenCore.h"

#include <limits>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/tween/detail/SequenceCore.h"

namespace engine::detail {

// Callbacks may ask the tween being stepped to complete, kill or restart itself; those requests
// wait until the step has unwound.
struct TweenCore::BusyScope {
    explicit BusyScope(TweenCore& t) : tween(t) { ++tween.busy_; }
    ~BusyScope() { --tween.busy_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    TweenCore& tween;
};

double TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return CycleDuration() * loops;
}

double TweenCore::Elapsed() const { return CycleDuration() * loopIndex_ + cyclePos_; }

int TweenCore::CompletedLoops() const {
    if (complete && loops >= 0) return loops;
    return loopIndex_;
}

// Death passes down: killing a sequence makes the tweens inside it dead at any depth, though their
// own killed flags stay unset.
bool TweenCore::IsDead() const { return killed || (parent && parent->IsDead()); }

bool TweenCore::Matches(const TweenId& idOrTarget) const {
    if (idOrTarget.IsNone()) return false;
    if (id == idOrTarget) return true;
    // A tween without a target is never found this way, even when the given key is null too.
    return targetKey && targetKey == idOrTarget.ObjectKey();
}

bool TweenCore::TargetsAlive() const { return !targetAlive || *targetAlive; }

void TweenCore::SetDelay(float seconds) {
    if (parent) throw InvalidOperationError("A tween inside a sequence takes its delay from its place in it");
    // The negated test also catches NaN, which seconds < 0 would let through.
    if (!(seconds >= 0.0f)) {
        LogWarning("Tween delay " + std::to_string(seconds) + " is not a time; using 0");
        seconds = 0.0f;
    }
    delay = seconds;
    // Once the tween has started, a new delay takes effect only at the next Restart.
    if (!started) delayLeft = seconds;
}

void TweenCore::Advance(double dt) {
    if (killed || paused || complete || parent) return;
    if (!TargetsAlive()) {
        KillSilently();
        return;
    }
    {
        BusyScope busy(*this);
        if (delayLeft > 0.0) {
            delayLeft -= dt;
            if (delayLeft > kTimeEpsilon) return;
            // The part of the step beyond the delay is played at once: with 0.01 s left to wait
            // and a step of 0.03 s, the tween moves by 0.02 s.
            dt = delayLeft < 0.0 ? -delayLeft : 0.0;
            delayLeft = 0.0;
        }
        if (!started) {
            Begin(true);
            if (IsDead()) return;
        }
        bool end = MoveForward(dt, true, false);
        if (IsDead()) return;
        Call(onUpdate);
        if (end && !IsDead()) Finish();
    }
    // Runs after the scope has lowered busy_ again; inside it, Complete and Restart would merely
    // set their flags once more.
    RunRequests();
}

void TweenCore::Complete() {
    if (killed || parent || complete) return;
    if (busy_) {
        completeRequested_ = true;
        return;
    }
    if (!TargetsAlive()) {
        KillSilently();
        return;
    }
    {
        BusyScope busy(*this);
        delayLeft = 0.0;
        if (!started) {
            Begin(true);
            if (IsDead()) return;
        }
        // An endless tween completes at the end of the cycle it is in.
        bool end = MoveForward(std::numeric_limits<double>::infinity(), true, loops < 0);
        if (IsDead()) return;
        Call(onUpdate);
        if (end && !IsDead()) Finish();
    }
    RunRequests();
}

void TweenCore::Kill(bool withComplete) {
    if (killed) return;
    if (parent) {
        LogWarning("A tween inside a sequence is killed with its sequence");
        return;
    }
    if (withComplete && !complete) {
        if (busy_) {
            // Both flags are needed, as RunRequests completes the tween first and then kills it.
            completeRequested_ = true;
            killRequested_ = true;
            return;
        }
        Complete();
        // Completing may already have killed the tween, through autoKill or a callback, and onKill
        // must not run twice.
        if (killed) return;
    }
    // Set before the callback, so that a Kill from inside onKill returns at once.
    killed = true;
    Call(onKill);
}

void TweenCore::Restart() {
    if (killed || parent) return;
    if (busy_) {
        restartRequested_ = true;
        return;
    }
    if (!TargetsAlive()) {
        KillSilently();
        return;
    }
    if (started) {
        BusyScope busy(*this);
        double d = CycleDuration();
        // Rewinds with fire off, so callbacks on the way back stay silent.
        Render(IsForwardCycle() ? cyclePos_ : d - cyclePos_, 0.0, false, false);
    }
    // The started flag is left set, so neither Startup nor onStart runs again and the replay uses
    // the start value already read.
    loopIndex_ = 0;
    cyclePos_ = 0.0;
    cycleStart_ = true;
    complete = false;
    paused = false;
    delayLeft = delay;
}

void TweenCore::Goto(double position, bool fire) {
    if (!started) Begin(fire);
    if (IsDead()) return;
    double delta = position - nestedPosition_;
    nestedPosition_ = position;
    bool end = false;
    if (delta >= 0.0) {
        end = MoveForward(delta, fire, false);
    } else {
        MoveBack(-delta, fire);
        // Moving back reopens the tween, so that reaching its end again can call onComplete again,
        // as when its sequence loops.
        complete = false;
    }
    if (IsDead()) return;
    if (fire) Call(onUpdate);
    if (end && !complete && !IsDead()) {
        complete = true;
        if (fire) Call(onComplete);
    }
}

void TweenCore::Begin(bool fire) {
    // Set first, so that a sequence already refuses changes while its onStart runs.
    started = true;
    Startup();
    if (fire) Call(onStart);
}

bool TweenCore::MoveForward(double amount, bool fire, bool stopAtCycleEnd) {
    const double d = CycleDuration();
    for (;;) {
        if (IsDead()) return false;
        double target = cyclePos_ + amount;
        if (target < d - kTimeEpsilon) {
            RenderCycle(cyclePos_, target, fire);
            cyclePos_ = target;
            return false;
        }
        // Carries the excess into the next cycle: with d = 1, cyclePos_ = 0.9 and amount = 0.3,
        // this cycle is rendered to exactly 1 and 0.2 remains. An infinite amount stays infinite,
        // which takes Complete through the remaining cycles.
        amount = target > d ? target - d : 0.0;
        RenderCycle(cyclePos_, d, fire);
        cyclePos_ = d;
        if (IsDead()) return false;
        if (IsLastCycle() || stopAtCycleEnd) return true;
        BeginNextCycle();
        // Endless cycles of no length: one per step, or the step would never end.
        if (d <= kTimeEpsilon && loops < 0) return false;
    }
}

void TweenCore::MoveBack(double amount, bool fire) {
    const double d = CycleDuration();
    for (;;) {
        if (IsDead()) return;
        double target = cyclePos_ - amount;
        if (target > kTimeEpsilon) {
            RenderCycle(cyclePos_, target, fire);
            cyclePos_ = target;
            return;
        }
        // The mirror of MoveForward: with d = 1, going back 0.5 from 0.2 renders to 0, then leaves
        // 0.3 for the previous cycle, which ends up at 0.7. In the first cycle the excess is
        // dropped.
        amount = target < 0.0 ? -target : 0.0;
        RenderCycle(cyclePos_, 0.0, fire);
        cyclePos_ = 0.0;
        if (loopIndex_ == 0 || amount <= kTimeEpsilon || IsDead()) return;
        --loopIndex_;
        // Back through a restart: the previous cycle stood at its end.
        if (loopType == LoopType::Restart) Render(0.0, d, false, false);
        cyclePos_ = d;
    }
}

void TweenCore::RenderCycle(double fromPos, double toPos, bool fire) {
    const double d = CycleDuration();
    const bool forward = IsForwardCycle();
    const bool atStart = cycleStart_ && fire;
    // A silent move leaves the mark for the next one that fires, so a callback exactly at the
    // cycle's start is not lost.
    if (fire) cycleStart_ = false;
    // Backward yoyo cycles are mirrored: with d = 2, moving from 0.5 to 0.8 renders from 1.5 to
    // 1.2.
    Render(forward ? fromPos : d - fromPos, forward ? toPos : d - toPos, fire, atStart);
}

void TweenCore::BeginNextCycle() {
    ++loopIndex_;
    // Returns silently to the start, which also rewinds a sequence's nested tweens. Yoyo needs no
    // jump, since its next cycle begins where this one ended.
    if (loopType == LoopType::Restart) Render(CycleDuration(), 0.0, false, false);
    cyclePos_ = 0.0;
    cycleStart_ = true;
}

void TweenCore::Finish() {
    // Set before the callback, so that Complete called from onComplete does nothing.
    complete = true;
    Call(onComplete);
    if (!killed && autoKill) Kill(false);
}

void TweenCore::RunRequests() {
    if (killed) return;
    // Restart goes first, so a completion requested in the same step applies to the new run. Each
    // flag is cleared before it is acted on, because Complete can enter RunRequests again.
    if (restartRequested_) {
        restartRequested_ = false;
        Restart();
    }
    if (completeRequested_) {
        completeRequested_ = false;
        Complete();
    }
    if (killRequested_) {
        killRequested_ = false;
        Kill(false);
    }
}

}  // namespace engine::detail
