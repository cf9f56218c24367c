/*
 * Provides the vector arithmetic for positions, directions and scales in space, built like Vector2
 * and convertible to and from it without a cast. Cross, Project, ProjectOnPlane and SignedAngle
 * all build on Dot or Cross, and the functions that divide by a length test for a tiny one first.
 * Two kinds of equality exist: == forgives small differences, Equals does not. Code that must
 * notice every change, such as the navigation agent's check of its transform, needs Equals.
 */
#pragma once
// 3D vector of single-precision floats. World axes: x right, y up, z forward (left-handed).
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Length at or below which Normalized returns zero instead of dividing.
    static constexpr float kEpsilon = 1e-5f;
    // Angle returns 0 when the product of the two lengths is below this.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    // Dropping z and widening with z = 0, as positions on screen and in the world mix freely.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    // Being implicit, this drops z without a sign at the call: two points that differ only in
    // depth become the same once passed to Vector2 code.
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    // Any index other than 0 or 1 gives z; there is no range check.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return Mathf::Sqrt(x * x + y * y + z * z); }
    Vector3 Normalized() const {
        float mag = Magnitude();
        if (mag > kEpsilon) return {x / mag, y / mag, z / mag};
        return Zero();
    }
    void Normalize() { *this = Normalized(); }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    Vector3& operator*=(float d) { return *this = *this * d; }
    Vector3& operator/=(float d) { return *this = *this / d; }

    // Approximate: squared distance below 1e-10.
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < 1e-10f; }
    friend constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }
    // Exact by component, so a NaN component makes a vector unequal even to itself.
    bool Equals(Vector3 o) const { return x == o.x && y == o.y && z == o.z; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters: Cross(Right(), Up()) is Forward(), and swapping the arguments flips the
    // sign. Parallel vectors give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Steps in a straight line without passing the target: from the origin to (3, 4, 0) with a
    // delta of 2, the distance is 5 and the result (1.2, 1.6, 0).
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        Vector3 d = target - current;
        float sqr = d.SqrMagnitude();
        // The target itself is returned when it is in reach, so repeated steps end on it exactly.
        // A negative delta skips this test and moves away.
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
        float dist = Mathf::Sqrt(sqr);
        return current + d / dist * maxDistanceDelta;
    }
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to) {
        float denom = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denom < kEpsilonNormalSqrt) return 0.0f;
        // Without the clamp, rounding on parallel vectors could make the arc cosine NaN.
        float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
        return Mathf::Acos(dot) * Mathf::Rad2Deg;
    }
    // Angle signed by which side of the plane through `axis` the turn goes.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        // The axis chooses only the sign; the size stays the full angle between the vectors, not
        // the turn measured around the axis. Forward to right about up has the cross product (0,
        // 1, 0) and so gives +90.
        float unsignedAngle = Angle(from, to);
        return unsignedAngle * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float sqr = v.SqrMagnitude();
        // The root is taken only for vectors that are too long; shorter ones come back unchanged.
        if (sqr > maxLength * maxLength) return v / Mathf::Sqrt(sqr) * maxLength;
        return v;
    }
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sqr = Dot(onNormal, onNormal);
        if (sqr < Mathf::Epsilon) return Zero();
        // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto
        // (2, 0, 0) is 6 / 4 = 1.5 times it, (3, 0, 0).
        return onNormal * (Dot(v, onNormal) / sqr);
    }
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
        float sqr = Dot(planeNormal, planeNormal);
        // A zero normal describes no plane, so v is returned whole, where Project returns zero.
        if (sqr < Mathf::Epsilon) return v;
        return v - planeNormal * (Dot(v, planeNormal) / sqr);
    }
    // Does not normalise, so a normal that is not of unit length distorts the result.
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
        return normal * (-2.0f * Dot(normal, direction)) + direction;
    }
};

}  // namespace engine
