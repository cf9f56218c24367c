/*
 * Builds the tweens that read a value through a getter and write interpolated values through a
 * setter. The overloads of Lerp, Add and Snap hold what differs between value types, so one class
 * template serves them all. Startup fixes the two end points, after which the base class's Render
 * picks ApplyStart, ApplyAt or ApplyEnd for each step. Rotations given as Euler angles have a
 * class of their own, because they are interpolated as numbers.
 */
#include "engine/tween/detail/ValueTweener.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/tween/detail/TweenerCore.h"

namespace engine::detail {
namespace {

// The fraction is not clamped here or in the overloads below, so overshooting eases can pass the
// end: from 10 to 20 at e = 1.1 gives 21.
float Lerp(float a, float b, float e) { return a + (b - a) * e; }
double Lerp(double a, double b, float e) { return a + (b - a) * static_cast<double>(e); }
int Lerp(int a, int b, float e) {
    // Computed in double, where b - a cannot overflow and every int is exact. The result is
    // rounded, not truncated: from 0 to 5 at 0.5 is 2.5, which becomes 2 under the default
    // halves-to-even mode.
    double v = static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * static_cast<double>(e);
    return Mathf::ToInt32(std::nearbyint(v));
}
Vector2 Lerp(Vector2 a, Vector2 b, float e) { return a + (b - a) * e; }
Vector3 Lerp(Vector3 a, Vector3 b, float e) { return Vector3::LerpUnclamped(a, b, e); }
Color Lerp(Color a, Color b, float e) { return Color::LerpUnclamped(a, b, e); }
Quaternion Lerp(Quaternion a, Quaternion b, float e) { return Quaternion::SlerpUnclamped(a, b, e); }

float Add(float a, float b) { return a + b; }
double Add(double a, double b) { return a + b; }
// Added as unsigned because signed overflow is undefined; the sum wraps instead.
int Add(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b)); }
Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
Color Add(Color a, Color b) { return a + b; }
// The order matters, since quaternion products do not commute: a is the start and b the given
// rotation.
Quaternion Add(Quaternion a, Quaternion b) { return a * b; }

// Snapping rounds to whole numbers (halves to even); colours and rotations are left alone.
float Snap(float v) { return Mathf::Round(v); }
double Snap(double v) { return std::nearbyint(v); }
int Snap(int v) { return v; }
Vector2 Snap(Vector2 v) { return {Mathf::Round(v.x), Mathf::Round(v.y)}; }
Vector3 Snap(Vector3 v) { return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)}; }
Color Snap(Color v) { return v; }
Quaternion Snap(Quaternion v) { return v; }

template <class T>
class ValueTweener final : public TweenerCore {
public:
    ValueTweener(TweenManager& owner, std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : TweenerCore(owner, duration), getter_(std::move(getter)), setter_(std::move(setter)), given_(end) {}

    void SetRelative(bool relative) override { relative_ = relative; }
    void SetSnapping(bool snapping) override { snapping_ = snapping; }

    // From the given value (or the current one plus it) to the current one, shown at once.
    void ApplyFrom(bool relative) override {
        // Once started, the end points are in use and must not change.
        if (started) return;
        T current = getter_();
        end_ = current;
        // With a current value of 10 and a given value of 3, the tween runs from 3 to 10, or from
        // 13 to 10 when relative.
        start_ = relative ? Add(current, given_) : given_;
        fromApplied_ = true;
        Write(start_);
    }

protected:
    void Startup() override {
        // ApplyFrom has already written the start value to the target, so reading the getter now
        // would take that for the current value and lose the real end.
        if (fromApplied_) return;
        start_ = getter_();
        end_ = relative_ ? Add(start_, given_) : given_;
    }
    void ApplyAt(float eased) override { Write(Lerp(start_, end_, eased)); }
    void ApplyStart() override { Write(start_); }
    void ApplyEnd() override { Write(end_); }

private:
    // Only the written value is snapped; start_ and end_ keep their fractions, so rounding never
    // builds up between steps.
    void Write(T value) { setter_(snapping_ ? Snap(value) : value); }

    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T given_;
    T start_{};
    T end_{};
    bool relative_ = false;
    bool snapping_ = false;
    bool fromApplied_ = false;
};

// Interpolates the angles themselves, so turns beyond 360 degrees survive: from 0 to 720 around
// one axis, an eased time of 0.25 writes 180 degrees. A quaternion end could not tell 720 from 0.
// Snapping and ApplyFrom are not overridden, so they have no effect here.
class EulerTweener final : public TweenerCore {
public:
    EulerTweener(TweenManager& owner, std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                 Vector3 endEuler, float duration)
        : TweenerCore(owner, duration), getter_(std::move(getter)), setter_(std::move(setter)), given_(endEuler) {}

    void SetRelative(bool relative) override { relative_ = relative; }

protected:
    void Startup() override {
        start_ = getter_().EulerAngles();
        end_ = relative_ ? start_ + given_ : given_;
    }
    void ApplyAt(float eased) override { setter_(Quaternion::Euler(Vector3::LerpUnclamped(start_, end_, eased))); }
    void ApplyStart() override { setter_(Quaternion::Euler(start_)); }
    void ApplyEnd() override { setter_(Quaternion::Euler(end_)); }

private:
    std::function<Quaternion()> getter_;
    std::function<void(Quaternion)> setter_;
    Vector3 given_;
    Vector3 start_{};
    Vector3 end_{};
    bool relative_ = false;
};

}  // namespace

template <class T>
std::shared_ptr<TweenCore> MakeValueTweener(TweenManager& manager, std::function<T()> getter,
                                            std::function<void(T)> setter, T end, float duration) {
    return std::make_shared<ValueTweener<T>>(manager, std::move(getter), std::move(setter), end, duration);
}

// The template body is visible only in this source file, so each tweenable type needs an
// instantiation here to link. A new type also needs its Lerp, Add and Snap overloads and an entry
// in kIsTweenable.
template std::shared_ptr<TweenCore> MakeValueTweener<float>(TweenManager&, std::function<float()>,
                                                            std::function<void(float)>, float, float);
template std::shared_ptr<TweenCore> MakeValueTweener<double>(TweenManager&, std::function<double()>,
                                                             std::function<void(double)>, double, float);
template std::shared_ptr<TweenCore> MakeValueTweener<int>(TweenManager&, std::function<int()>,
                                                          std::function<void(int)>, int, float);
template std::shared_ptr<TweenCore> MakeValueTweener<Vector2>(TweenManager&, std::function<Vector2()>,
                                                              std::function<void(Vector2)>, Vector2, float);
template std::shared_ptr<TweenCore> MakeValueTweener<Vector3>(TweenManager&, std::function<Vector3()>,
                                                              std::function<void(Vector3)>, Vector3, float);
template std::shared_ptr<TweenCore> MakeValueTweener<Color>(TweenManager&, std::function<Color()>,
                                                            std::function<void(Color)>, Color, float);
template std::shared_ptr<TweenCore> MakeValueTweener<Quaternion>(TweenManager&, std::function<Quaternion()>,
                                                                 std::function<void(Quaternion)>, Quaternion, float);

std::shared_ptr<TweenCore> MakeEulerTweener(TweenManager& manager, std::function<Quaternion()> getter,
                                            std::function<void(Quaternion)> setter, Vector3 endEuler,
                                            float duration) {
    return std::make_shared<EulerTweener>(manager, std::move(getter), std::move(setter), endEuler, duration);
}

}  // namespace engine::detail
