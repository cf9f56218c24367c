/*
 * Finds where a moving sphere first touches a sphere, capsule or oriented box by growing the shape
 * by the sweep's radius and casting the sphere's centre as a ray. Each sweep converts its input to
 * double, gives up when the start is not clearly outside the grown shape, takes the earliest entry
 * from the Enter helpers and rejects one beyond maxDistance. From the centre's position at that
 * moment it then works back to the contact point and normal on the original shape. Ray parameters
 * are distances because the direction has unit length.
 */
#include "engine/physics/ShapeCasts.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

struct D3 {
    double x = 0.0, y = 0.0, z = 0.0;
    D3() = default;
    D3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    explicit D3(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    Vector3 ToFloat() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    friend D3 operator+(D3 a, D3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend D3 operator-(D3 a, D3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend D3 operator*(D3 a, double d) { return {a.x * d, a.y * d, a.z * d}; }
};

double Dot(D3 a, D3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Unit vector along v, or `fallback` when v is too short to have a direction.
D3 Direction(D3 v, D3 fallback) {
    double length = std::sqrt(Dot(v, v));
    // Written as a negated comparison so that a NaN length takes the fallback too.
    if (!(length > 1e-12)) return fallback;
    return v * (1.0 / length);
}

D3 ClosestOnSegment(D3 p, D3 a, D3 b) {
    D3 ab = b - a;
    double abab = Dot(ab, ab);
    // A segment of no length would divide by zero below; its two ends coincide, so a is the
    // answer.
    if (!(abab > 0.0)) return a;
    double t = Dot(p - a, ab) / abab;
    // Clamping keeps the point between the ends. For a = (0,0,0), b = (4,0,0) and p = (6,1,0), t
    // is 24 / 16 = 1.5, is cut to 1 and gives b.
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    return a + ab * t;
}

struct Ray3 {
    D3 origin;
    D3 direction;
    double radius;
    double maxDistance;
};

Ray3 ToDouble(const SphereSweep& s) { return {D3(s.origin), D3(s.direction), s.radius, s.maxDistance}; }

bool Within(double t, double maxDistance) { return t >= 0.0 && t <= maxDistance; }

// First time the ray enters the sphere; the origin is known to be outside it.
std::optional<double> EnterSphere(const Ray3& ray, D3 center, double radius) {
    // Solves t² + 2bt + c = 0, which holds for a unit direction, and takes the smaller root as the
    // entry. Starting 5 before the centre of a sphere of radius 1, b = -5 and c = 24, so disc = 1
    // and t = 4.
    D3 m = ray.origin - center;
    double b = Dot(m, ray.direction);
    double c = Dot(m, m) - radius * radius;
    if (b > 0.0) return std::nullopt;  // heading away
    double disc = b * b - c;
    if (!(disc >= 0.0)) return std::nullopt;
    double t = -b - std::sqrt(disc);
    if (t < 0.0) return std::nullopt;
    return t;
}

// First time the ray enters the side of the cylinder around a-b; the ends are left to the spheres.
std::optional<double> EnterCylinderSide(const Ray3& ray, D3 a, D3 b, double radius) {
    // The quadratic is scaled by the squared axis length, which saves normalising the axis. With a
    // = (0,0,0), b = (0,2,0), radius 1 and a ray from (-3,1,0) along +x, k2 = 4, k1 = -12 and k0 =
    // 32, so h = 16 and t = (12 - 4) / 4 = 2.
    D3 ba = b - a, oa = ray.origin - a;
    double baba = Dot(ba, ba), bard = Dot(ba, ray.direction), baoa = Dot(ba, oa);
    double k2 = baba - bard * bard;
    // A segment of no length also leaves here, so a capsule with a equal to b is found by its end
    // spheres.
    if (!(k2 > 1e-12 * baba)) return std::nullopt;  // parallel to the axis: only the ends matter
    double k1 = baba * Dot(oa, ray.direction) - baoa * bard;
    double k0 = baba * Dot(oa, oa) - baoa * baoa - radius * radius * baba;
    double h = k1 * k1 - k2 * k0;
    if (!(h >= 0.0)) return std::nullopt;
    double t = (-k1 - std::sqrt(h)) / k2;
    // Position along the axis on the same scale: 0 at a, baba at b. Outside that range the hit is
    // on the endless cylinder but past this segment.
    double y = baoa + t * bard;
    if (t < 0.0 || y < 0.0 || y > baba) return std::nullopt;
    return t;
}

std::optional<double> EnterCapsule(const Ray3& ray, D3 a, D3 b, double radius) {
    std::optional<double> best;
    for (auto t : {EnterSphere(ray, a, radius), EnterSphere(ray, b, radius), EnterCylinderSide(ray, a, b, radius)})
        if (t && (!best || *t < *best)) best = t;
    return best;
}

// Slab test against the axis-aligned box [-e, e] in the box's frame; the origin is outside it.
std::optional<double> EnterSlabs(D3 o, D3 d, D3 e, int& axis) {
    // tMin is the latest entry into a slab and tMax the earliest exit; the ray is in the box only
    // between them. For e = (1,1,1), o = (-3,-2,0) and d = (0.8,0.6,0), x is entered at 2.5 and y
    // at about 1.67, so the hit is at 2.5 on axis 0.
    double tMin = -std::numeric_limits<double>::infinity();
    double tMax = std::numeric_limits<double>::infinity();
    axis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to a slab is inside it for its whole length or never, and dividing by
        // d[i] would be useless.
        if (std::fabs(d[i]) < 1e-15) {
            if (o[i] < -e[i] || o[i] > e[i]) return std::nullopt;
            continue;
        }
        double t1 = (-e[i] - o[i]) / d[i];
        double t2 = (e[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tMin) {
            tMin = t1;
            axis = i;
        }
        if (t2 < tMax) tMax = t2;
        if (tMin > tMax) return std::nullopt;
    }
    // A negative tMin means the box lies behind the origin.
    if (axis < 0 || tMin < 0.0) return std::nullopt;
    return tMin;
}

SweepHit MakeHit(double t, D3 point, D3 normal) {
    return {static_cast<float>(t), point.ToFloat(), normal.ToFloat()};
}

}  // namespace

std::optional<SweepHit> SweepSphere(const SphereSweep& sweep, Vector3 center, float radius) {
    Ray3 ray = ToDouble(sweep);
    D3 c(center);
    double reach = static_cast<double>(radius) + ray.radius;
    D3 m = ray.origin - c;
    // The strict comparison makes a start that just touches count as no hit.
    if (!(Dot(m, m) > reach * reach)) return std::nullopt;
    auto t = EnterSphere(ray, c, reach);
    if (!t || !Within(*t, ray.maxDistance)) return std::nullopt;
    D3 at = ray.origin + ray.direction * *t;
    D3 normal = Direction(at - c, ray.direction * -1.0);
    // The point lies on the original sphere, not the grown one. With radius 1 and a sweep radius
    // of 0.5, the centre stops 1.5 away and the point is 1 away.
    return MakeHit(*t, c + normal * radius, normal);
}

std::optional<SweepHit> SweepCapsule(const SphereSweep& sweep, Vector3 a, Vector3 b, float radius) {
    Ray3 ray = ToDouble(sweep);
    D3 da(a), db(b);
    double reach = static_cast<double>(radius) + ray.radius;
    D3 gap = ray.origin - ClosestOnSegment(ray.origin, da, db);
    if (!(Dot(gap, gap) > reach * reach)) return std::nullopt;
    auto t = EnterCapsule(ray, da, db, reach);
    if (!t || !Within(*t, ray.maxDistance)) return std::nullopt;
    D3 at = ray.origin + ray.direction * *t;
    D3 core = ClosestOnSegment(at, da, db);
    D3 normal = Direction(at - core, ray.direction * -1.0);
    return MakeHit(*t, core + normal * radius, normal);
}

std::optional<SweepHit> SweepBox(const SphereSweep& sweep, const OrientedBox& box) {
    Ray3 ray = ToDouble(sweep);
    D3 axes[3] = {D3(box.axes[0]), D3(box.axes[1]), D3(box.axes[2])};
    D3 e(box.extents);
    D3 rel = ray.origin - D3(box.center);
    // Dot products with the orthonormal axes move the ray into the box's frame. Lengths are
    // unchanged, so a distance found there holds in the world too.
    D3 o(Dot(rel, axes[0]), Dot(rel, axes[1]), Dot(rel, axes[2]));
    D3 d(Dot(ray.direction, axes[0]), Dot(ray.direction, axes[1]), Dot(ray.direction, axes[2]));
    auto clampToBox = [&e](D3 p) {
        D3 q;
        for (int i = 0; i < 3; ++i) q[i] = p[i] < -e[i] ? -e[i] : (p[i] > e[i] ? e[i] : p[i]);
        return q;
    };
    D3 gap = o - clampToBox(o);
    if (!(Dot(gap, gap) > ray.radius * ray.radius)) return std::nullopt;

    // The swept shape is the box grown by the radius: three boxes grown along one axis each and
    // the twelve edges as capsules (which cover the corners).
    Ray3 local{o, d, ray.radius, ray.maxDistance};
    std::optional<double> best;
    int slabAxis = -1;
    for (int k = 0; k < 3; ++k) {
        D3 grown = e;
        grown[k] += ray.radius;
        int axis = -1;
        if (auto t = EnterSlabs(o, d, grown, axis); t && (!best || *t < *best)) {
            best = t;
            slabAxis = axis;
        }
        // With radius 0 the three grown boxes are the same box, so one pass is enough.
        if (ray.radius == 0.0) break;
    }
    if (ray.radius > 0.0) {
        for (int k = 0; k < 3; ++k) {
            // k is the direction the edges run in; the signs on the other two axes pick one of the
            // four parallel edges.
            int i = (k + 1) % 3, j = (k + 2) % 3;
            for (double si : {-1.0, 1.0})
                for (double sj : {-1.0, 1.0}) {
                    D3 a, b;
                    a[i] = b[i] = si * e[i];
                    a[j] = b[j] = sj * e[j];
                    a[k] = -e[k];
                    b[k] = e[k];
                    if (auto t = EnterCapsule(local, a, b, ray.radius); t && (!best || *t < *best)) {
                        best = t;
                        slabAxis = -1;
                    }
                }
        }
    }
    if (!best || !Within(*best, ray.maxDistance)) return std::nullopt;

    D3 at = o + d * *best;
    D3 contact = clampToBox(at);
    D3 localNormal;
    // A ray ends on the face itself, where at minus contact is zero or rounding noise, so the
    // normal comes from the axis entered last, facing against the travel.
    if (ray.radius == 0.0 && slabAxis >= 0) {
        localNormal[slabAxis] = d[slabAxis] > 0.0 ? -1.0 : 1.0;
        contact = at;
    } else {
        // The sphere's centre stands one radius off the box, so the offset from the nearest box
        // point gives the normal for faces, edges and corners alike.
        localNormal = Direction(at - contact, d * -1.0);
    }
    auto toWorld = [&axes](D3 v) { return axes[0] * v.x + axes[1] * v.y + axes[2] * v.z; };
    return MakeHit(*best, D3(box.center) + toWorld(contact), toWorld(localNormal));
}

}  // namespace engine
