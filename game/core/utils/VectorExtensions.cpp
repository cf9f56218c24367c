/*
 * Snaps a direction to angle steps counted from forward.
 */
#include "game/core/utils/VectorExtensions.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace lawn::VectorExtensions {

Vector3 SnapDirectionOnXZ(Vector3 v3, float snapAngle) {
    float angle = Vector3::Angle(v3, Vector3::Forward());
    if (angle < snapAngle / 2.0f) return Vector3::Forward() * v3.Magnitude();
    if (angle > 180.0f - snapAngle / 2.0f) return Vector3::Back() * v3.Magnitude();
    // An angle of 50 with steps of 45 gives a turn of -5. Positive turns lead away from forward,
    // given the order of the cross product.
    float turn = engine::Mathf::Round(angle / snapAngle) * snapAngle - angle;
    Vector3 axis = Vector3::Cross(Vector3::Forward(), v3);
    return engine::Quaternion::AngleAxis(turn, axis) * v3;
}

}  // namespace lawn::VectorExtensions
