#pragma once
// Runs tweens. The engine's manager is stepped in frame phase 6 (Tweens), after LateUpdate:
// scaled tweens by the frame's deltaTime, unscaled ones by its unscaledDeltaTime and real-time
// ones by the uncapped real duration of the frame.
//
// Order and safety: tweens update in creation order over the list as it stood when the update
// began. A callback may kill any tween (itself included) or create new ones, also under the same
// id: killed tweens do nothing more, and new ones first move in the next update. Stepping the
// same values with the same steps always gives the same results, and the step that reaches a
// tween's end writes exactly its end value.
//
// Ids and targets: Kill, Complete, Pause, Play and IsTweening find the top-level tweens whose id
// equals the given one or, when it is an object, whose target is that object. Tweens nested in
// sequences are found only through their sequence.
//
// An exception thrown from a tween's callback is logged; that tween is killed without further
// callbacks and the update goes on with the next tween.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/detail/ValueTweener.h"

namespace engine {

class Engine;

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager that the shortcuts use: one installed with SetCurrent; else, while an Engine
    // exists, that engine's own (created on first use, stepped in phase 6, gone with the engine);
    // else a process-wide manager that nothing steps.
    static TweenManager& Current();
    // Installs a manager for Current() (nullptr removes it) and returns the previous one. A manager
    // removes itself when it is destroyed.
    static TweenManager* SetCurrent(TweenManager* manager);

    // A tween of any value through a getter and a setter; the getter's return type is the value
    // type (float, double, int, Vector2, Vector3, Color or Quaternion) and `end` converts to it.
    // Ints are interpolated in double and rounded half to even; quaternions take the shortest arc.
    template <class Getter, class Setter, class End>
    Tween To(Getter&& getter, Setter&& setter, End end, float duration) {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        static_assert(detail::kIsTweenable<T>, "no tween for this value type");
        return Add(detail::MakeValueTweener<T>(*this, std::function<T()>(std::forward<Getter>(getter)),
                                               std::function<void(T)>(std::forward<Setter>(setter)),
                                               detail::ConvertEnd<T>(end), duration));
    }
    // The alpha of a colour: only alpha is tweened, and the colour is read again at every step so
    // that its other channels keep whatever they are set to meanwhile.
    Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha, float duration);
    Sequence CreateSequence();
    // Runs `callback` once `delay` seconds have passed (scaled time unless SetUpdate says
    // otherwise). Killing it first means the callback never runs.
    Tween DelayedCall(float delay, std::function<void()> callback);

    // Each returns how many tweens it reached.
    int Kill(const TweenId& idOrTarget, bool complete = false);
    int KillAll(bool complete = false);
    int Complete(const TweenId& idOrTarget);
    int Pause(const TweenId& idOrTarget);
    int Play(const TweenId& idOrTarget);
    // A live tween with this id or target that has not completed; with alsoCheckIfPlaying it must
    // not be paused either.
    bool IsTweening(const TweenId& idOrTarget, bool alsoCheckIfPlaying = false) const;
    // Live top-level tweens.
    std::size_t ActiveCount() const;

    // One step of every tween by the delta of its time base. Ignored (logged) when called from
    // inside a tween callback.
    void Update(float scaledDeltaTime, float unscaledDeltaTime, float realDeltaTime);

    // Internal: registers a tween made by a shortcut.
    Tween Add(std::shared_ptr<detail::TweenCore> core);

private:
    std::vector<std::shared_ptr<detail::TweenCore>> Matching(const TweenId& idOrTarget) const;
    void Compact();
    static TweenManager& ForEngine(Engine& engine);

    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    bool updating_ = false;
};

}  // namespace engine
