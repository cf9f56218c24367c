#pragma once
// Scene queries against the colliders of the running engine, and the world settings.
//
// A cast looks at every collider that is enabled, on an object active in the hierarchy of a loaded
// scene, and whose object's layer is in the mask (bit 1 << layer; layers outside 0..31 are in no
// mask). It returns the closest hit; of hits at the same distance, the collider enabled first.
// A cast never hits a collider it starts inside of or touching. Trigger colliders are hit unless
// the query says Ignore. Casts see transforms as they are at the call.
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Transform;

enum class QueryTriggerInteraction { Ignore = 1, Collide = 2 };

struct RaycastHit {
    Vector3 point;   // on the collider's surface
    Vector3 normal;  // the surface normal there
    float distance = 0.0f;  // along the ray (for a sphere cast: how far the sphere's centre went)
    Collider* collider = nullptr;

    Transform* transform() const;
};

class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kAllLayers = -1;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};

    static bool InLayerMask(int layer, int layerMask);

    // A miss for a ray without direction, a negative or NaN maxDistance, and with no engine.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // Sweeps a sphere of `radius` along the ray; ArgumentOutOfRangeError for a negative or NaN
    // radius.
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                           int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // Every collider the ray hits (one hit each), nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              int layerMask = kDefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    // Settings of the running engine's physics world (InvalidOperationError to set one without an
    // engine; reading gives the defaults then).
    static Vector3 gravity();
    static void SetGravity(Vector3 value);
    // The flat ground that character controllers stand on.
    static float groundHeight();
    static void SetGroundHeight(float value);
};

}  // namespace engine
