#pragma once
// A built navigation mesh (one Detour tile) and the queries on it. Made by NavMeshBuilder; shared
// by whoever shows it to the agents (NavMesh::AddNavMeshData) and by the agents placed on it.
// Queries run on the main thread only (the query object keeps its search state between calls).
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshHit.h"

namespace engine {

class NavMeshData {
public:
    struct Impl;
    explicit NavMeshData(std::unique_ptr<Impl> impl);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    const NavMeshBuildSettings& settings() const;
    int polygonCount() const;

    // The nearest point on the mesh no further than maxDistance (straight-line, in 3D) from
    // `point`. ArgumentOutOfRangeError for a non-finite point or a negative or NaN distance; an
    // infinite distance searches the whole mesh.
    bool SamplePosition(Vector3 point, float maxDistance, NavMeshHit& hit) const;
    // The nearest point on the mesh inside the box of the given half extents around `point`.
    bool FindNearest(Vector3 point, Vector3 halfExtents, NavMeshHit& hit) const;
    // Plans from `start` (snapped to the mesh close by) to the mesh point nearest to `end` inside
    // the box of endHalfExtents. False, with the path left invalid, when either end is off the
    // mesh. An end on an island that cannot be reached gives a partial path to the nearest
    // reachable point.
    bool CalculatePath(Vector3 start, Vector3 end, Vector3 endHalfExtents, NavMeshPath& path) const;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
