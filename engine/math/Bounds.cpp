/*
 * Intersects a ray with the box by narrowing one distance interval against each axis's pair of
 * faces in turn.
 */
#include "engine/math/Bounds.h"

#include <utility>

#include "engine/math/Ray.h"

namespace engine {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    Vector3 lo = Min(), hi = Max();
    float tNear = -Mathf::Infinity, tFar = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        float o = ray.origin[axis], d = ray.direction[axis];
        // A ray parallel to these faces cannot narrow the interval, and dividing 0 by 0 on a face
        // would give NaN.
        if (d == 0.0f) {
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - o) / d, t2 = (hi[axis] - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        tNear = Mathf::Max(tNear, t1);
        tFar = Mathf::Min(tFar, t2);
        // A negative tFar means the box lies behind the origin.
        if (tNear > tFar || tFar < 0.0f) return false;
    }
    distance = Mathf::Max(tNear, 0.0f);
    return true;
}

}  // namespace engine
