/*
 * Passes mesh registration and nearest-point queries on to the NavMeshWorld and wraps its answers
 * in handles and hits. Adding goes through the current engine, while removing and sampling accept
 * that no world exists.
 */
#include "engine/nav/NavMesh.h"

#include <cmath>
#include <string>

#include "engine/core/Errors.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/scene/Engine.h"

namespace engine {

NavMeshDataInstance NavMesh::AddNavMeshData(std::shared_ptr<const NavMeshData> data) {
    if (!data) throw ArgumentError("AddNavMeshData needs a navigation mesh");
    return NavMeshDataInstance{NavMeshWorld::ForEngine(Engine::Current()).AddData(std::move(data))};
}

void NavMesh::RemoveNavMeshData(NavMeshDataInstance& instance) {
    if (!instance.valid()) return;
    if (NavMeshWorld* world = NavMeshWorld::Current()) world->RemoveData(instance.id);
    // Cleared even when the world is gone, which makes a second removal do nothing.
    instance.id = 0;
}

bool NavMesh::SamplePosition(Vector3 point, float maxDistance, NavMeshHit& hit) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
        throw ArgumentOutOfRangeError("point", "a non-finite position");
    // Written as a negation so that NaN, which fails every comparison, is rejected too.
    if (!(maxDistance >= 0.0f)) throw ArgumentOutOfRangeError("maxDistance", std::to_string(maxDistance));
    hit = NavMeshHit{};
    NavMeshWorld* world = NavMeshWorld::Current();
    if (!world) return false;
    auto nearest = world->Nearest(point, maxDistance);
    if (!nearest) return false;
    hit = NavMeshHit{nearest->position, nearest->distance, true};
    return true;
}

}  // namespace engine
