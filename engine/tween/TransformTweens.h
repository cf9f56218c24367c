#pragma once
// Tweens of a Transform, on the current manager. Each has the transform as its target: kill them
// with Tweens::Kill(&transform), and they die with the transform.
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Transform;

Tween TweenMove(Transform& transform, Vector3 end, float duration);
Tween TweenMoveX(Transform& transform, float end, float duration);
Tween TweenMoveY(Transform& transform, float end, float duration);
Tween TweenMoveZ(Transform& transform, float end, float duration);
Tween TweenLocalMove(Transform& transform, Vector3 end, float duration);
Tween TweenLocalMoveX(Transform& transform, float end, float duration);
Tween TweenLocalMoveY(Transform& transform, float end, float duration);
Tween TweenLocalMoveZ(Transform& transform, float end, float duration);

// Local scale.
Tween TweenScale(Transform& transform, Vector3 end, float duration);
Tween TweenScale(Transform& transform, float uniformEnd, float duration);
Tween TweenScaleX(Transform& transform, float end, float duration);
Tween TweenScaleY(Transform& transform, float end, float duration);
Tween TweenScaleZ(Transform& transform, float end, float duration);

// Euler angles in degrees; see RotateMode.
Tween TweenRotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween TweenLocalRotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
// The shortest way to the rotation.
Tween TweenRotateQuaternion(Transform& transform, Quaternion end, float duration);
Tween TweenLocalRotateQuaternion(Transform& transform, Quaternion end, float duration);

// Punches of the local scale and of the local rotation (Euler degrees about the object's own
// axes) that settle back exactly where they started; the curve is in engine/tween/Punch.h.
// vibrato: full swings over the duration; elasticity in [0, 1]: how far a swing passes the start.
Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

// From the position at the start through every point in order at constant speed (engine/tween/
// TweenPath.h), world or local.
Tween TweenMoveAlongPath(Transform& transform, std::vector<Vector3> path, float duration,
                         PathType type = PathType::Linear, int resolution = 10);
Tween TweenLocalMoveAlongPath(Transform& transform, std::vector<Vector3> path, float duration,
                              PathType type = PathType::Linear, int resolution = 10);

}  // namespace engine
