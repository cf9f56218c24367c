/*
 * Implements the handle calls by locking the weak pointer, acting on the core if it is still there
 * and otherwise falling back to false, zero or nothing. The shared pointer from Lock lives until
 * the call ends, so a callback that kills the tween cannot free the core in the middle of it.
 * Playback controls other than Kill first pass RefuseNested, while the options write to the core's
 * fields or call its setters.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine {
namespace {

// Returns true when the call must be dropped. Callers test the core for null first, because this
// takes a reference.
bool RefuseNested(const detail::TweenCore& core, const char* what) {
    if (!core.IsNested()) return false;
    LogWarning(std::string("A tween inside a sequence cannot be ") + what + " on its own");
    return true;
}

}  // namespace

// A core whose target was destroyed can stay in the manager's list until it is next visited, so
// the target is checked here as well.
bool TweenHandle::IsActive() const {
    auto core = Lock();
    return core && !core->IsDead() && core->TargetsAlive();
}

bool TweenHandle::IsPlaying() const {
    auto core = Lock();
    return core && !core->IsDead() && core->TargetsAlive() && !core->paused && !core->complete;
}

// Reads false once the core is released, so it cannot tell a finished, auto-killed tween from an
// empty handle.
bool TweenHandle::IsComplete() const {
    auto core = Lock();
    return core && core->complete;
}

float TweenHandle::Duration(bool includeLoops) const {
    auto core = Lock();
    if (!core) return 0.0f;
    return static_cast<float>(includeLoops ? core->FullDuration() : core->CycleDuration());
}

float TweenHandle::Elapsed() const {
    auto core = Lock();
    return core ? static_cast<float>(core->Elapsed()) : 0.0f;
}

int TweenHandle::CompletedLoops() const {
    auto core = Lock();
    return core ? core->CompletedLoops() : 0;
}

void TweenHandle::Kill(bool complete) const {
    if (auto core = Lock()) core->Kill(complete);
}

void TweenHandle::Complete() const {
    if (auto core = Lock(); core && !RefuseNested(*core, "completed")) core->Complete();
}

void TweenHandle::Pause() const {
    if (auto core = Lock(); core && !RefuseNested(*core, "paused")) core->paused = true;
}

void TweenHandle::Play() const {
    if (auto core = Lock(); core && !RefuseNested(*core, "played")) core->paused = false;
}

void TweenHandle::Restart() const {
    if (auto core = Lock(); core && !RefuseNested(*core, "restarted")) core->Restart();
}

// Compares the shared control blocks, so copies of a handle stay equal after their tween has died;
// two default handles are equal too.
bool operator==(const TweenHandle& a, const TweenHandle& b) {
    return !a.core_.owner_before(b.core_) && !b.core_.owner_before(a.core_);
}

void TweenHandle::SetIdImpl(TweenId id) const {
    if (auto core = Lock()) core->id = std::move(id);
}

void TweenHandle::SetTargetImpl(const Object* target) const {
    auto core = Lock();
    if (!core) return;
    core->targetKey = TweenId::Key(target);
    // The key is only an address and cannot show whether the object still exists, hence the token;
    // a null target clears it.
    core->targetAlive = target ? target->AliveToken() : nullptr;
}

void TweenHandle::SetEaseImpl(Ease ease, float overshootOrAmplitude, float period) const {
    if (auto core = Lock()) core->SetEase(ease, overshootOrAmplitude, period);
}

void TweenHandle::SetDelayImpl(float seconds) const {
    if (auto core = Lock()) core->SetDelay(seconds);
}

void TweenHandle::SetLoopsImpl(int loops, LoopType type) const {
    auto core = Lock();
    if (!core) return;
    if (core->IsNested()) throw InvalidOperationError("A tween inside a sequence cannot change its loops");
    // So -5 is stored as -1, 0 as 1 and 3 as 3.
    core->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    core->loopType = type;
}

void TweenHandle::SetUpdateImpl(TimeBase timeBase) const {
    if (auto core = Lock()) core->timeBase = timeBase;
}

void TweenHandle::SetAutoKillImpl(bool autoKill) const {
    if (auto core = Lock()) core->autoKill = autoKill;
}

void TweenHandle::SetRelativeImpl(bool relative) const {
    if (auto core = Lock()) core->SetRelative(relative);
}

void TweenHandle::SetSnappingImpl(bool snapping) const {
    if (auto core = Lock()) core->SetSnapping(snapping);
}

void TweenHandle::FromImpl(bool relative) const {
    if (auto core = Lock()) core->ApplyFrom(relative);
}

void TweenHandle::OnStartImpl(std::function<void()> callback) const {
    if (auto core = Lock()) core->onStart = std::move(callback);
}

void TweenHandle::OnUpdateImpl(std::function<void()> callback) const {
    if (auto core = Lock()) core->onUpdate = std::move(callback);
}

void TweenHandle::OnCompleteImpl(std::function<void()> callback) const {
    if (auto core = Lock()) core->onComplete = std::move(callback);
}

void TweenHandle::OnKillImpl(std::function<void()> callback) const {
    if (auto core = Lock()) core->onKill = std::move(callback);
}

}  // namespace engine
