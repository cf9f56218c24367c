/*
 * Answers ray and sphere queries by testing the colliders listed in the current physics world one
 * by one. A ray is a sphere sweep of radius zero, so both kinds share the same preparation, filter
 * and collider sweep. Closest keeps one best hit, while RaycastAll gathers and sorts them. The
 * settings live in the world too: reading falls back to defaults without one, and writing goes
 * through the current engine.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Errors.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

bool Eligible(const Collider* collider, int layerMask, QueryTriggerInteraction triggers) {
    // The null test comes first because a listed reference may yield no collider, and the later
    // tests dereference it.
    if (!collider || !collider->isActiveAndEnabled()) return false;
    if (collider->isTrigger && triggers == QueryTriggerInteraction::Ignore) return false;
    return Physics::InLayerMask(collider->layer(), layerMask);
}

RaycastHit ToHit(const SweepHit& sweep, Collider* collider) {
    return {sweep.point, sweep.normal, sweep.distance, collider};
}

// The world and sweep of a query, or none when it cannot hit anything.
const PhysicsWorld* Prepare(const Ray& ray, float radius, float maxDistance, SphereSweep& sweep) {
    const PhysicsWorld* world = PhysicsWorld::Current();
    Vector3 direction = ray.direction.Normalized();
    // The negated comparison also rejects a NaN distance, which a plain less-than-zero test would
    // let through. Zero remains a valid distance.
    if (!world || direction.SqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return nullptr;
    sweep = {ray.origin, direction, radius, maxDistance};
    return world;
}

bool Closest(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
             QueryTriggerInteraction triggers) {
    SphereSweep sweep;
    const PhysicsWorld* world = Prepare(ray, radius, maxDistance, sweep);
    if (!world) return false;
    std::optional<SweepHit> best;
    Collider* bestCollider = nullptr;
    for (const auto& ref : world->colliders()) {
        Collider* collider = ref.Get();
        if (!Eligible(collider, layerMask, triggers)) continue;
        auto found = collider->Sweep(sweep);
        // The strict comparison keeps the earlier collider in the world's list when two distances
        // are equal.
        if (found && (!best || found->distance < best->distance)) {
            best = found;
            bestCollider = collider;
        }
    }
    // On a miss the caller's hit is left as it was, so it is meaningful only after a true result.
    if (!best) return false;
    hit = ToHit(*best, bestCollider);
    return true;
}

}  // namespace

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

bool Physics::InLayerMask(int layer, int layerMask) {
    // Shifting a 32-bit value by a negative amount or by 32 or more is undefined, so such layers
    // are turned away first.
    if (layer < 0 || layer > 31) return false;
    // For the default raycast mask, ~(1 << 2), layer 2 yields bit 0 and is skipped, while layer 3
    // yields 1.
    return ((static_cast<unsigned>(layerMask) >> static_cast<unsigned>(layer)) & 1u) != 0;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Closest(ray, 0.0f, hit, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    // Written as a negation so that NaN throws as well; a radius of zero is accepted and acts as a
    // ray.
    if (!(radius >= 0.0f)) throw ArgumentOutOfRangeError("radius", std::to_string(radius));
    return Closest(ray, radius, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    SphereSweep sweep;
    const PhysicsWorld* world = Prepare(ray, 0.0f, maxDistance, sweep);
    if (!world) return hits;
    for (const auto& ref : world->colliders()) {
        Collider* collider = ref.Get();
        if (!Eligible(collider, layerMask, triggers)) continue;
        if (auto found = collider->Sweep(sweep)) hits.push_back(ToHit(*found, collider));
    }
    // A stable sort keeps hits at equal distance in the world's list order, matching the tie rule
    // of the single-hit queries.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

Vector3 Physics::gravity() {
    const PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->gravity : kDefaultGravity;
}

void Physics::SetGravity(Vector3 value) { PhysicsWorld::ForEngine(Engine::Current()).gravity = value; }

float Physics::groundHeight() {
    const PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->groundHeight : 0.0f;
}

void Physics::SetGroundHeight(float value) { PhysicsWorld::ForEngine(Engine::Current()).groundHeight = value; }

}  // namespace engine
