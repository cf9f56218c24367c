/*
 * Creates rotations from angles, axes and directions, reads angles back, and blends between
 * rotations. Zero-length input falls back to the identity instead of dividing by zero. A
 * quaternion and its negation are the same rotation, so the blends flip one input when the dot
 * product is negative, and Angle ignores the sign. The clamped blends forward to the unclamped
 * ones, Slerp hands nearly equal inputs to Lerp, and RotateTowards turns a step in degrees into a
 * Slerp factor.
 */
#include "engine/math/Quaternion.h"

namespace engine {

namespace {

Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    // Columns r, u, f of a rotation matrix; the branch keeps the divisor large.
    float m00 = r.x, m10 = r.y, m20 = r.z;
    float m01 = u.x, m11 = u.y, m21 = u.z;
    float m02 = f.x, m12 = f.y, m22 = f.z;
    float trace = m00 + m11 + m22;
    // For a rotation matrix the trace is 4w^2 - 1, so s is 4w and the off-diagonal differences
    // divided by it give x, y and z. The identity has trace 3, s = 4 and w = 1.
    if (trace > 0.0f) {
        float s = Mathf::Sqrt(trace + 1.0f) * 2.0f;
        return {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    }
    // Here w may be near 0, so the largest diagonal entry picks x, y or z as the divisor instead,
    // and s stays at about 2 or more.
    if (m00 > m11 && m00 > m22) {
        float s = Mathf::Sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        return {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    }
    if (m11 > m22) {
        float s = Mathf::Sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        return {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    }
    float s = Mathf::Sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    return {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
}

float WrapDegrees(float deg) {
    float r = Mathf::Repeat(deg, 360.0f);
    // Repeat can return 360 itself: a tiny negative angle plus 360 rounds up to it. Folding that
    // to 0 keeps the range [0, 360).
    return r >= 360.0f ? 0.0f : r;
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    float hx = xDeg * Mathf::Deg2Rad * 0.5f, hy = yDeg * Mathf::Deg2Rad * 0.5f, hz = zDeg * Mathf::Deg2Rad * 0.5f;
    Quaternion qx(Mathf::Sin(hx), 0.0f, 0.0f, Mathf::Cos(hx));
    Quaternion qy(0.0f, Mathf::Sin(hy), 0.0f, Mathf::Cos(hy));
    Quaternion qz(0.0f, 0.0f, Mathf::Sin(hz), Mathf::Cos(hz));
    // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y.
    // EulerAngles relies on this order.
    return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
    Quaternion q = Normalize(*this);
    // Entries of the rotation matrix R = Ry * Rx * Rz that the angles are read from.
    float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    // -m12 is the sine of the pitch. Rounding can push it just past 1, where Asin would return
    // NaN.
    float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex, ey, ez;
    if (Mathf::Abs(sx) < 0.99999f) {
        float m02 = 2.0f * (q.x * q.z + q.w * q.y);
        float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
        float m10 = 2.0f * (q.x * q.y + q.w * q.z);
        float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
        ex = Mathf::Asin(sx);
        ey = Mathf::Atan2(m02, m22);
        ez = Mathf::Atan2(m10, m11);
    } else {
        // Pitch at +-90: yaw and roll share one axis, so all of it goes into yaw.
        float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        ex = sx > 0.0f ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
        ey = Mathf::Atan2(-m20, m00);
        ez = 0.0f;
    }
    // Negative angles come back wrapped, so a pitch of -30 reads as 330.
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
    Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f) return Identity();
    float half = angleDeg * Mathf::Deg2Rad * 0.5f;
    float s = Mathf::Sin(half);
    return {n.x * s, n.y * s, n.z * s, Mathf::Cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity();
    Vector3 r = Vector3::Cross(upwards, f).Normalized();
    // With upwards parallel to forward the roll is undetermined, so take the shortest turn from
    // the z axis.
    if (r.SqrMagnitude() == 0.0f) return FromToRotation(Vector3::Forward(), f);
    // Recomputed from f and r, so upwards need not be perpendicular to forward; it only sets the
    // roll.
    Vector3 u = Vector3::Cross(f, r);
    return Normalize(FromBasis(r, u, f));
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    Vector3 a = fromDirection.Normalized();
    Vector3 b = toDirection.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return Identity();
    float d = Vector3::Dot(a, b);
    // Near 180 degrees both the cross product and 1 + d vanish, leaving no usable axis.
    if (d < -1.0f + 1e-6f) {
        // Opposite directions: any axis perpendicular to `a` serves; pick a stable one.
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        // The first choice fails when `a` itself lies along x.
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // (a x b, 1 + a . b) points along the half-angle quaternion, so normalising replaces any
    // trigonometry. At 90 degrees d = 0 and c has length 1, giving w = 0.7071.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // Rounding can lift the dot product of unit quaternions above 1, where Acos returns NaN.
    float d = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return a == b ? 0.0f : Mathf::Acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(Quaternion q) {
    float n = Dot(q, q);
    if (n == 0.0f) return Identity();
    // Dividing the conjugate by the squared length makes this a true inverse for non-unit
    // quaternions too.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float mag = Mathf::Sqrt(Dot(q, q));
    // Epsilon is the smallest denormal, so only a magnitude of exactly 0 passes, including one
    // whose squares underflowed.
    if (mag < Mathf::Epsilon) return Identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    // Negating b keeps its rotation but takes the shorter arc.
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    if (d > 0.9995f) return LerpUnclamped(a, b, t);  // nearly parallel: sin(theta) would vanish
    double theta = std::acos(static_cast<double>(d));
    double s = std::sin(theta);
    // The weights follow the arc at constant speed: with theta = 60 degrees and t = 0.5 both are
    // 0.5 / 0.866 = 0.577.
    float wa = static_cast<float>(std::sin((1.0 - t) * theta) / s);
    float wb = static_cast<float>(std::sin(t * theta) / s);
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Also keeps the division below from dividing by 0.
    if (angle == 0.0f) return to;
    // A 30 degree step across 90 gives t = 1/3. The cap at 1 prevents overshoot, while a negative
    // step turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine
