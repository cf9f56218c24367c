/*
 * Builds tweens that read and write one property of a Transform through getter and setter lambdas.
 * Apart from the two punches, the public functions choose a pair of member pointers and pass it to
 * a shared helper, so world and local versions differ only in that pair. The current manager
 * either makes the tween itself or is given a specially built core, and the result goes through
 * Targeted. The manager is looked up at the call, so installing another one later does not move a
 * tween already made.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/object/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/ShapeTweeners.h"
#include "engine/tween/detail/ValueTweener.h"

namespace engine {
namespace {

using Vector3Get = Vector3 (Transform::*)() const;
using Vector3Set = void (Transform::*)(Vector3);
using RotationGet = Quaternion (Transform::*)() const;
using RotationSet = void (Transform::*)(Quaternion);

// The lambdas below keep the transform as a raw pointer, and this target is what ends their tween
// when the transform is destroyed. A tween returned without it would go on calling through a
// dangling pointer.
Tween Targeted(Tween tween, Transform& transform) { return tween.SetTarget(&transform); }

Tween VectorTween(Transform& t, Vector3Get get, Vector3Set set, Vector3 end, float duration) {
    Transform* p = &t;
    return Targeted(TweenManager::Current().To([p, get] { return (p->*get)(); },
                                               [p, set](Vector3 v) { (p->*set)(v); }, end, duration),
                    t);
}

// One axis of a vector property; the other two are read again at every step.
Tween AxisTween(Transform& t, Vector3Get get, Vector3Set set, int axis, float end, float duration) {
    Transform* p = &t;
    return Targeted(TweenManager::Current().To([p, get, axis] { return (p->*get)()[axis]; },
                                               [p, get, set, axis](float value) {
                                                   // With the transform at (1, 2, 3), axis 0 and value
                                                   // 4, this writes (4, 2, 3); if another tween has
                                                   // meanwhile set y to 7, it writes (4, 7, 3). Keeping
                                                   // the vector from the start would undo that other
                                                   // change.
                                                   Vector3 v = (p->*get)();
                                                   v[axis] = value;
                                                   (p->*set)(v);
                                               },
                                               end, duration),
                    t);
}

Tween RotationTween(Transform& t, RotationGet get, RotationSet set, Vector3 endEuler, float duration,
                    RotateMode mode) {
    Transform* p = &t;
    // Held as std::function objects because both branches below use the same pair.
    std::function<Quaternion()> getter = [p, get] { return (p->*get)(); };
    std::function<void(Quaternion)> setter = [p, set](Quaternion q) { (p->*set)(q); };
    TweenManager& manager = TweenManager::Current();
    // The Euler tweener receives the raw angles, so an end of (0, 720, 0) still reaches it as 720
    // degrees.
    if (mode == RotateMode::FastBeyond360)
        return Targeted(manager.Add(detail::MakeEulerTweener(manager, getter, setter, endEuler, duration)), t);
    // Quaternion::Euler keeps only the orientation: 720 degrees about one axis comes out the same
    // as 0, so whole turns are lost here. Every mode other than FastBeyond360 takes this route.
    return Targeted(manager.To(getter, setter, Quaternion::Euler(endEuler), duration), t);
}

Tween QuaternionTween(Transform& t, RotationGet get, RotationSet set, Quaternion end, float duration) {
    Transform* p = &t;
    return Targeted(TweenManager::Current().To([p, get] { return (p->*get)(); },
                                               [p, set](Quaternion q) { (p->*set)(q); }, end, duration),
                    t);
}

Tween PathTween(Transform& t, Vector3Get get, Vector3Set set, std::vector<Vector3> path, float duration,
                PathType type, int resolution) {
    Transform* p = &t;
    // One manager reference serves both steps, so the core is added to the same manager it was
    // made for.
    TweenManager& manager = TweenManager::Current();
    auto core = detail::MakePathTweener(
        manager, [p, get] { return (p->*get)(); }, [p, set](Vector3 v) { (p->*set)(v); }, std::move(path), duration,
        type, resolution);
    // Adding is what keeps the core alive, since the manager stores a shared pointer and the
    // returned Tween only a weak one.
    return Targeted(manager.Add(std::move(core)), t);
}

}  // namespace

Tween TweenMove(Transform& t, Vector3 end, float d) { return VectorTween(t, &Transform::position, &Transform::SetPosition, end, d); }
Tween TweenMoveX(Transform& t, float end, float d) { return AxisTween(t, &Transform::position, &Transform::SetPosition, 0, end, d); }
Tween TweenMoveY(Transform& t, float end, float d) { return AxisTween(t, &Transform::position, &Transform::SetPosition, 1, end, d); }
Tween TweenMoveZ(Transform& t, float end, float d) { return AxisTween(t, &Transform::position, &Transform::SetPosition, 2, end, d); }

Tween TweenLocalMove(Transform& t, Vector3 end, float d) {
    return VectorTween(t, &Transform::localPosition, &Transform::SetLocalPosition, end, d);
}
Tween TweenLocalMoveX(Transform& t, float end, float d) {
    return AxisTween(t, &Transform::localPosition, &Transform::SetLocalPosition, 0, end, d);
}
Tween TweenLocalMoveY(Transform& t, float end, float d) {
    return AxisTween(t, &Transform::localPosition, &Transform::SetLocalPosition, 1, end, d);
}
Tween TweenLocalMoveZ(Transform& t, float end, float d) {
    return AxisTween(t, &Transform::localPosition, &Transform::SetLocalPosition, 2, end, d);
}

Tween TweenScale(Transform& t, Vector3 end, float d) { return VectorTween(t, &Transform::localScale, &Transform::SetLocalScale, end, d); }
// Each axis still runs from its own value, so a scale of (1, 2, 1) with uniformEnd 3 evens out to
// (3, 3, 3) only at the end.
Tween TweenScale(Transform& t, float uniformEnd, float d) { return TweenScale(t, Vector3(uniformEnd, uniformEnd, uniformEnd), d); }
Tween TweenScaleX(Transform& t, float end, float d) { return AxisTween(t, &Transform::localScale, &Transform::SetLocalScale, 0, end, d); }
Tween TweenScaleY(Transform& t, float end, float d) { return AxisTween(t, &Transform::localScale, &Transform::SetLocalScale, 1, end, d); }
Tween TweenScaleZ(Transform& t, float end, float d) { return AxisTween(t, &Transform::localScale, &Transform::SetLocalScale, 2, end, d); }

Tween TweenRotate(Transform& t, Vector3 endEuler, float d, RotateMode mode) {
    return RotationTween(t, &Transform::rotation, &Transform::SetRotation, endEuler, d, mode);
}
Tween TweenLocalRotate(Transform& t, Vector3 endEuler, float d, RotateMode mode) {
    return RotationTween(t, &Transform::localRotation, &Transform::SetLocalRotation, endEuler, d, mode);
}
Tween TweenRotateQuaternion(Transform& t, Quaternion end, float d) {
    return QuaternionTween(t, &Transform::rotation, &Transform::SetRotation, end, d);
}
Tween TweenLocalRotateQuaternion(Transform& t, Quaternion end, float d) {
    return QuaternionTween(t, &Transform::localRotation, &Transform::SetLocalRotation, end, d);
}

Tween PunchScale(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    Transform* p = &t;
    TweenManager& manager = TweenManager::Current();
    // vibrato and elasticity are passed on as given; nothing is clamped at this level.
    auto core = detail::MakePunchTweener(
        manager, [p] { return p->localScale(); }, [p](Vector3 v) { p->SetLocalScale(v); }, punch, d, vibrato,
        elasticity);
    return Targeted(manager.Add(std::move(core)), t);
}

Tween PunchRotation(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    Transform* p = &t;
    TweenManager& manager = TweenManager::Current();
    // A separate tweener is needed because the property is a Quaternion while the punch is a
    // Vector3 of angles; the getter and setter given to MakePunchTweener deal in Vector3.
    auto core = detail::MakePunchRotationTweener(
        manager, [p] { return p->localRotation(); }, [p](Quaternion q) { p->SetLocalRotation(q); }, punch, d,
        vibrato, elasticity);
    return Targeted(manager.Add(std::move(core)), t);
}

// path is taken by value and moved down to the tweener, so the caller may change or drop its own
// vector once this returns.
Tween TweenMoveAlongPath(Transform& t, std::vector<Vector3> path, float d, PathType type, int resolution) {
    return PathTween(t, &Transform::position, &Transform::SetPosition, std::move(path), d, type, resolution);
}
Tween TweenLocalMoveAlongPath(Transform& t, std::vector<Vector3> path, float d, PathType type, int resolution) {
    return PathTween(t, &Transform::localPosition, &Transform::SetLocalPosition, std::move(path), d, type,
                     resolution);
}

}  // namespace engine
