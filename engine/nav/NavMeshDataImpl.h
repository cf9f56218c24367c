#pragma once
// Nav-internal: what a NavMeshData holds. Only the nav sources include this (it pulls in Detour).
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

struct NavMeshData::Impl {
    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
    };

    NavMeshBuildSettings settings;
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    dtQueryFilter filter;
    int polygonCount = 0;
    // The tile's bounds; queries are clipped to them (Detour walks its tile grid over the box).
    Vector3 boundsMin, boundsMax;

    // The polygon holding the mesh point nearest to `point` (3D distance) among the polygons
    // that overlap the box around it; the first one found wins a tie.
    bool Nearest(Vector3 point, Vector3 halfExtents, dtPolyRef& ref, Vector3& closest, float& distanceSquared) const;
};

}  // namespace engine
