/*
 * Holds the running tweens, advances them once per update and finds them again by id or target.
 * Add and CreateSequence put cores at the end of tweens_, and Update advances those that are
 * neither killed nor nested. A killed core stays in the list until Compact erases it, at the end
 * of Update or straight after a kill made outside it. Current picks the installed manager first,
 * then the one bound to the running engine, then a static one that belongs to no engine.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "engine/tween/detail/SequenceCore.h"
#include "engine/tween/detail/TweenerCore.h"

namespace engine {
namespace {

// The engine registry of managers: the installed one, and the one bound to the running engine.
TweenManager* installed = nullptr;
TweenManager* engineManager = nullptr;
const Engine* engineOfManager = nullptr;

// Leaves out nested tweens, which count through their sequence; a complete tween kept with
// auto-kill off is still live.
bool IsLive(const detail::TweenCore& core) { return !core.killed && !core.parent && core.TargetsAlive(); }

double DeltaFor(TimeBase timeBase, float scaled, float unscaled, float real) {
    switch (timeBase) {
        case TimeBase::Unscaled: return unscaled;
        case TimeBase::Real: return real;
        case TimeBase::Scaled: break;
    }
    return scaled;
}

}  // namespace

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() {
    // Nothing runs at teardown: callbacks may refer to objects that are already gone.
    for (auto& core : tweens_) core->KillSilently();
    tweens_.clear();
    if (installed == this) installed = nullptr;
    if (engineManager == this) {
        engineManager = nullptr;
        engineOfManager = nullptr;
    }
}

TweenManager& TweenManager::Current() {
    if (installed) return *installed;
    if (Engine* engine = Engine::TryCurrent()) return ForEngine(*engine);
    static TweenManager unattached;
    return unattached;
}

// Returns the previous manager so the caller can put it back. Null uninstalls, and no ownership is
// taken.
TweenManager* TweenManager::SetCurrent(TweenManager* manager) { return std::exchange(installed, manager); }

TweenManager& TweenManager::ForEngine(Engine& engine) {
    if (engineManager && engineOfManager == &engine) return *engineManager;
    // The frame hook owns the manager, so the manager goes when the engine drops its hooks.
    struct Binding {
        std::shared_ptr<TweenManager> manager = std::make_shared<TweenManager>();
        double lastRealtime = 0.0;
    };
    auto binding = std::make_shared<Binding>();
    // Made in the middle of a frame, the clock already holds that frame's real duration; the time
    // offers no real delta, so the capped one stands in for that first frame.
    const Time& now = engine.time();
    binding->lastRealtime = now.realtimeSinceStartupAsDouble();
    // At a clock of 10.0 with a delta of 0.02 this stores 9.98, so a hook run at the same clock
    // reading measures 0.02 and not 0.
    if (engine.currentPhase() != 0) binding->lastRealtime -= now.unscaledDeltaTime();
    engineManager = binding->manager.get();
    engineOfManager = &engine;
    Engine* owner = &engine;
    engine.AddFrameHook(FramePhase::Tweens, [binding, owner] {
        const Time& time = owner->time();
        double now = time.realtimeSinceStartupAsDouble();
        // Subtracted as doubles and narrowed afterwards, so a small frame step keeps its precision
        // late in a long run.
        auto real = static_cast<float>(now - binding->lastRealtime);
        binding->lastRealtime = now;
        binding->manager->Update(time.deltaTime(), time.unscaledDeltaTime(), real);
    });
    return *engineManager;
}

Tween TweenManager::Add(std::shared_ptr<detail::TweenCore> core) {
    // Taken before the move below, which leaves core empty.
    Tween handle{std::weak_ptr<detail::TweenCore>(core)};
    tweens_.push_back(std::move(core));
    return handle;
}

Tween TweenManager::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                           float duration) {
    auto read = [getter] { return getter().a; };
    auto write = [getter, setter](float alpha) {
        // Reads the colour again at each write, so red, green and blue changed by other code
        // during the fade are kept.
        Color c = getter();
        c.a = alpha;
        setter(c);
    };
    return To(std::move(read), std::move(write), endAlpha, duration);
}

Sequence TweenManager::CreateSequence() {
    auto core = std::make_shared<detail::SequenceCore>(*this);
    Sequence handle{std::weak_ptr<detail::TweenCore>(core)};
    tweens_.push_back(std::move(core));
    return handle;
}

Tween TweenManager::DelayedCall(float delay, std::function<void()> callback) {
    auto core = std::make_shared<detail::IntervalCore>(*this, delay);
    // The callback is a completion, so a plain Kill before the delay is over drops it.
    core->onComplete = std::move(callback);
    return Add(std::move(core));
}

// Returns strong references in a separate vector, because callbacks run by Kill or Complete may
// add tweens and so reallocate tweens_. Cores with a destroyed target are killed on the way and
// left out of the callers' counts.
std::vector<std::shared_ptr<detail::TweenCore>> TweenManager::Matching(const TweenId& idOrTarget) const {
    std::vector<std::shared_ptr<detail::TweenCore>> found;
    for (const auto& core : tweens_) {
        if (core->killed || core->parent || !core->Matches(idOrTarget)) continue;
        if (!core->TargetsAlive()) {
            core->KillSilently();
            continue;
        }
        found.push_back(core);
    }
    return found;
}

int TweenManager::Kill(const TweenId& idOrTarget, bool complete) {
    int count = 0;
    for (auto& core : Matching(idOrTarget)) {
        core->Kill(complete);
        ++count;
    }
    // Erasing during Update would shift the indices of its loop, so the cleanup is then left to
    // the end of that update.
    if (!updating_) Compact();
    return count;
}

int TweenManager::KillAll(bool complete) {
    std::vector<std::shared_ptr<detail::TweenCore>> all;
    for (const auto& core : tweens_)
        if (IsLive(*core)) all.push_back(core);
    for (auto& core : all) core->Kill(complete);
    if (!updating_) Compact();
    return static_cast<int>(all.size());
}

int TweenManager::Complete(const TweenId& idOrTarget) {
    int count = 0;
    for (auto& core : Matching(idOrTarget)) {
        // Passes over tweens kept after completion and any that an earlier callback in this loop
        // has completed.
        if (core->complete) continue;
        core->Complete();
        ++count;
    }
    if (!updating_) Compact();
    return count;
}

int TweenManager::Pause(const TweenId& idOrTarget) {
    auto found = Matching(idOrTarget);
    for (auto& core : found) core->paused = true;
    return static_cast<int>(found.size());
}

int TweenManager::Play(const TweenId& idOrTarget) {
    auto found = Matching(idOrTarget);
    for (auto& core : found) core->paused = false;
    return static_cast<int>(found.size());
}

// A paused tween counts unless alsoCheckIfPlaying is set; a complete one does not count either
// way.
bool TweenManager::IsTweening(const TweenId& idOrTarget, bool alsoCheckIfPlaying) const {
    for (const auto& core : tweens_)
        if (IsLive(*core) && !core->complete && core->Matches(idOrTarget) && !(alsoCheckIfPlaying && core->paused))
            return true;
    return false;
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& core) { return IsLive(*core); }));
}

void TweenManager::Update(float scaledDeltaTime, float unscaledDeltaTime, float realDeltaTime) {
    if (updating_) {
        LogError("TweenManager::Update called from inside a tween callback; ignored");
        return;
    }
    updating_ = true;
    // Tweens created meanwhile land beyond `count` and wait for the next update.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, not a reference: a callback may add a tween and reallocate the vector while
        // Advance is still running.
        std::shared_ptr<detail::TweenCore> core = tweens_[i];
        // Nested cores are played by their sequence and would advance twice if stepped here.
        if (core->killed || core->parent) continue;
        try {
            core->Advance(DeltaFor(core->timeBase, scaledDeltaTime, unscaledDeltaTime, realDeltaTime));
        } catch (const std::exception& e) {
            LogError("Exception in a callback of tween " + core->id.ToString() + ": " + e.what());
            // Killing it stops the same exception from coming back every frame; the remaining
            // tweens still get their step.
            core->KillSilently();
        } catch (...) {
            LogError("Exception in a callback of tween " + core->id.ToString());
            core->KillSilently();
        }
    }
    updating_ = false;
    Compact();
}

// Drops the manager's reference to nested cores too, so from then on their sequence has to keep
// them alive.
void TweenManager::Compact() {
    std::erase_if(tweens_, [](const auto& core) { return core->killed || core->parent; });
}

}  // namespace engine
