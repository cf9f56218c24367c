#pragma once
// Handles to running tweens. A handle is weak: it never keeps a tween alive, and every call on a
// handle whose tween has died (killed, completed and auto-killed, its target destroyed) does
// nothing. Options return the handle, so a tween is set up in one expression:
//
//   TweenScale(transform, Vector3::One(), 0.2f).SetEase(Ease::OutBack).SetId(tweenId);
//
// Settings that shape the run (ease, relative, snapping, From) take effect when the tween starts
// (on its first update after its delay); set them in the creating expression.
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/object/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

namespace detail {
class TweenCore;
}

class TweenHandle {
public:
    // Not killed and not finished-and-auto-killed.
    bool IsActive() const;
    // Active, not paused and not complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds of one cycle, or of all loops (infinity when endless); the delay is not included.
    float Duration(bool includeLoops = true) const;
    // Seconds played since the start (delay excluded), loops included.
    float Elapsed() const;
    int CompletedLoops() const;

    // Kill never runs the completion. Kill(true) first jumps to the end and runs it (the end of the
    // current cycle for endless loops), then kills. A tween inside a sequence goes with its
    // sequence: killing, completing, pausing or restarting it alone is ignored with a warning.
    void Kill(bool complete = false) const;
    // Jumps to the end (through the remaining loops, so every callback on the way runs once per
    // cycle) and runs the completion; auto-kill then kills it.
    void Complete() const;
    void Pause() const;
    void Play() const;
    // Back to the start (values rewound, delay armed again) and playing; for tweens kept with
    // SetAutoKill(false).
    void Restart() const;

    friend bool operator==(const TweenHandle& a, const TweenHandle& b);

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    std::shared_ptr<detail::TweenCore> Lock() const { return core_.lock(); }

    void SetIdImpl(TweenId id) const;
    void SetTargetImpl(const Object* target) const;
    void SetEaseImpl(Ease ease, float overshootOrAmplitude, float period) const;
    void SetDelayImpl(float seconds) const;
    void SetLoopsImpl(int loops, LoopType type) const;
    void SetUpdateImpl(TimeBase timeBase) const;
    void SetAutoKillImpl(bool autoKill) const;
    void SetRelativeImpl(bool relative) const;
    void SetSnappingImpl(bool snapping) const;
    void FromImpl(bool relative) const;
    void OnStartImpl(std::function<void()> callback) const;
    void OnUpdateImpl(std::function<void()> callback) const;
    void OnCompleteImpl(std::function<void()> callback) const;
    void OnKillImpl(std::function<void()> callback) const;

    std::weak_ptr<detail::TweenCore> core_;

    friend class Sequence;
    friend class TweenManager;
};

// The options, returning the handle's own type so that chains keep it.
template <class Self>
class TweenOptions : public TweenHandle {
public:
    Self& SetId(TweenId id) { return SetIdImpl(std::move(id)), self(); }
    // Kill-by-target finds the tween through this object, and the tween dies silently (no callback,
    // no further write) once the object is destroyed.
    template <class T>
    Self& SetTarget(T* target) {
        static_assert(std::is_base_of_v<Object, T>, "tween targets are engine objects");
        return SetTargetImpl(target), self();
    }
    Self& SetEase(Ease ease) { return SetEaseImpl(ease, DefaultOvershootOrAmplitude(ease), kDefaultPeriod), self(); }
    // Overshoot of the back eases, amplitude of the elastic eases.
    Self& SetEase(Ease ease, float overshootOrAmplitude) {
        return SetEaseImpl(ease, overshootOrAmplitude, kDefaultPeriod), self();
    }
    Self& SetEase(Ease ease, float amplitude, float period) { return SetEaseImpl(ease, amplitude, period), self(); }
    // Seconds before the first start; not repeated by loops.
    Self& SetDelay(float seconds) { return SetDelayImpl(seconds), self(); }
    // loops: the number of cycles; -1 (any negative number) loops endlessly; 0 counts as 1.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) { return SetLoopsImpl(loops, type), self(); }
    Self& SetUpdate(TimeBase timeBase) { return SetUpdateImpl(timeBase), self(); }
    // true: unscaled time; false: scaled time.
    Self& SetUpdate(bool ignoreTimeScale) {
        return SetUpdateImpl(ignoreTimeScale ? TimeBase::Unscaled : TimeBase::Scaled), self();
    }
    // With auto-kill off a completed tween stays (complete, not playing) until it is killed.
    Self& SetAutoKill(bool autoKill = true) { return SetAutoKillImpl(autoKill), self(); }
    // Value tweens: the end value is added to the start value.
    Self& SetRelative(bool relative = true) { return SetRelativeImpl(relative), self(); }
    // Value tweens: every value written is rounded to whole numbers.
    Self& SetSnapping(bool snapping = true) { return SetSnappingImpl(snapping), self(); }
    // Value tweens: run from the given end value (or the current value plus it) to the current
    // value instead; the from value is written at once.
    Self& From(bool isRelative = false) { return FromImpl(isRelative), self(); }

    Self& OnStart(std::function<void()> callback) { return OnStartImpl(std::move(callback)), self(); }
    Self& OnUpdate(std::function<void()> callback) { return OnUpdateImpl(std::move(callback)), self(); }
    Self& OnComplete(std::function<void()> callback) { return OnCompleteImpl(std::move(callback)), self(); }
    Self& OnKill(std::function<void()> callback) { return OnKillImpl(std::move(callback)), self(); }

protected:
    TweenOptions() = default;
    TweenOptions(const TweenHandle& other) : TweenHandle(other) {}
    explicit TweenOptions(std::weak_ptr<detail::TweenCore> core) : TweenHandle(std::move(core)) {}

private:
    Self& self() { return static_cast<Self&>(*this); }
};

// A handle to any tween, sequences included.
class Tween final : public TweenOptions<Tween> {
public:
    Tween() = default;
    Tween(const TweenHandle& other) : TweenOptions(other) {}
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : TweenOptions(std::move(core)) {}
};

}  // namespace engine
