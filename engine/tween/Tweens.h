/*
 * Gives game code static calls that look up the current manager afresh each time and pass their
 * arguments straight on; the class keeps no state of its own. Two calls can therefore reach
 * different managers if the current one is changed in between, and an id or target finds only
 * tweens of the manager that is current at that moment.
 */
#pragma once
// The tween calls of game code, on the current manager (TweenManager::Current()).
#include <functional>

#include "engine/tween/TweenManager.h"

namespace engine {

class Tweens {
public:
    template <class Getter, class Setter, class End>
    static Tween To(Getter&& getter, Setter&& setter, End end, float duration) {
        // Forwarding lets a temporary getter or setter be moved into the manager's std::function
        // rather than copied.
        return TweenManager::Current().To(std::forward<Getter>(getter), std::forward<Setter>(setter), end, duration);
    }
    static Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                         float duration) {
        return TweenManager::Current().ToAlpha(std::move(getter), std::move(setter), endAlpha, duration);
    }
    static Sequence NewSequence() { return TweenManager::Current().CreateSequence(); }
    static Tween DelayedCall(float delay, std::function<void()> callback) {
        return TweenManager::Current().DelayedCall(delay, std::move(callback));
    }

    static int Kill(const TweenId& idOrTarget, bool complete = false) {
        return TweenManager::Current().Kill(idOrTarget, complete);
    }
    static int Complete(const TweenId& idOrTarget) { return TweenManager::Current().Complete(idOrTarget); }
    static int Pause(const TweenId& idOrTarget) { return TweenManager::Current().Pause(idOrTarget); }
    static int Play(const TweenId& idOrTarget) { return TweenManager::Current().Play(idOrTarget); }
    static bool IsTweening(const TweenId& idOrTarget, bool alsoCheckIfPlaying = false) {
        return TweenManager::Current().IsTweening(idOrTarget, alsoCheckIfPlaying);
    }
};

}  // namespace engine
