#pragma once
// Builds navigation meshes with Recast from walkable triangles. Walkable sources are voxelised
// (their faces steeper than the agent's slope are not walkable); a blocked source marks the
// volume above its footprint (the convex hull of its vertices seen from above, between its
// lowest and highest vertex) as not walkable, which is how building footprints are cut out of
// the ground. The agent radius is then kept clear of every edge and blocked footprint.
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshBuildSettings.h"

namespace engine {

class NavMeshData;

struct NavMeshBuildSource {
    std::vector<Vector3> vertices;  // world space
    std::vector<int> indices;       // three per triangle
    bool walkable = true;           // false: blocks its footprint
};

class NavMeshBuilder {
public:
    // ArgumentError for indices that are not whole triangles or point past the vertices, for
    // non-finite vertices and when no walkable triangle is given; InvalidOperationError when no
    // walkable area is left (everything too steep, too low or blocked). Settings are validated.
    static std::shared_ptr<NavMeshData> Build(std::span<const Vector3> vertices, std::span<const int> indices,
                                              const NavMeshBuildSettings& settings = {});
    static std::shared_ptr<NavMeshData> Build(const std::vector<NavMeshBuildSource>& sources,
                                              const NavMeshBuildSettings& settings = {});
};

}  // namespace engine
