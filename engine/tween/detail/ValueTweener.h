#pragma once
// Tweens of a value reached through a getter and a setter.
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class TweenManager;
}

namespace engine::detail {

class TweenCore;

template <class T>
inline constexpr bool kIsTweenable = std::is_same_v<T, float> || std::is_same_v<T, double> ||
                                     std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
                                     std::is_same_v<T, Vector3> || std::is_same_v<T, Color> ||
                                     std::is_same_v<T, Quaternion>;

// The end value in the tween's type; a fractional end of an int tween truncates toward zero
// (NaN and out-of-range ends give INT32_MIN, as every float-to-int conversion in the engine).
template <class T, class End>
T ConvertEnd(End end) {
    if constexpr (std::is_same_v<T, int> && std::is_floating_point_v<End>)
        return Mathf::ToInt32(static_cast<double>(end));
    else
        return static_cast<T>(end);
}

// Defined for the tweenable types only. Quaternions take the shortest arc; relative quaternion
// ends rotate the start by the given rotation.
template <class T>
std::shared_ptr<TweenCore> MakeValueTweener(TweenManager& manager, std::function<T()> getter,
                                            std::function<void(T)> setter, T end, float duration);

// Euler angles interpolated as numbers, written as a rotation: FastBeyond360 rotations.
std::shared_ptr<TweenCore> MakeEulerTweener(TweenManager& manager, std::function<Quaternion()> getter,
                                            std::function<void(Quaternion)> setter, Vector3 endEuler,
                                            float duration);

}  // namespace engine::detail
