#pragma once
// Tweens whose value follows a shape rather than a straight run: punches and paths.
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenTypes.h"

namespace engine {
class TweenManager;
}

namespace engine::detail {

class TweenCore;

std::shared_ptr<TweenCore> MakePunchTweener(TweenManager& manager, std::function<Vector3()> getter,
                                            std::function<void(Vector3)> setter, Vector3 punch, float duration,
                                            int vibrato, float elasticity);
// The punch is in Euler degrees about the object's own axes.
std::shared_ptr<TweenCore> MakePunchRotationTweener(TweenManager& manager, std::function<Quaternion()> getter,
                                                    std::function<void(Quaternion)> setter, Vector3 punch,
                                                    float duration, int vibrato, float elasticity);
std::shared_ptr<TweenCore> MakePathTweener(TweenManager& manager, std::function<Vector3()> getter,
                                           std::function<void(Vector3)> setter, std::vector<Vector3> waypoints,
                                           float duration, PathType type, int resolution);

}  // namespace engine::detail
