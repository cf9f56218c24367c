/*
 * Interpolates camera poses and their lens values, and exposes the lens fields to visitors.
 */
#include "engine/vcam/CameraPose.h"

#include "engine/math/Mathf.h"
#include "engine/types/FieldVisitor.h"

namespace engine {

LensSettings LensSettings::Lerp(const LensSettings& a, const LensSettings& b, float t) {
    // A field of view going from 60 to 40 is 55 at t = 0.25.
    return {Mathf::Lerp(a.FieldOfView, b.FieldOfView, t), Mathf::Lerp(a.NearClipPlane, b.NearClipPlane, t),
            Mathf::Lerp(a.FarClipPlane, b.FarClipPlane, t), Mathf::Lerp(a.OrthographicSize, b.OrthographicSize, t)};
}

void LensSettings::VisitFields(FieldVisitor& visitor) {
    visitor.Field("FieldOfView", FieldOfView);
    visitor.Field("NearClipPlane", NearClipPlane);
    visitor.Field("FarClipPlane", FarClipPlane);
    visitor.Field("OrthographicSize", OrthographicSize);
}

CameraPose CameraPose::Lerp(const CameraPose& a, const CameraPose& b, float t) {
    // The position uses an unclamped lerp, so the range has to be enforced here: t = 1.5 becomes 1
    // and returns b instead of overshooting.
    t = Mathf::Clamp01(t);
    // The end points are returned as they are, so a finished blend sits exactly on its camera.
    if (t <= 0.0f) return a;
    if (t >= 1.0f) return b;
    return {Vector3::LerpUnclamped(a.Position, b.Position, t), Quaternion::Slerp(a.Rotation, b.Rotation, t),
            LensSettings::Lerp(a.Lens, b.Lens, t)};
}

}  // namespace engine
