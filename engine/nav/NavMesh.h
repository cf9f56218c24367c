#pragma once
// The navigation mesh as the game sees it: meshes are shown to the agents of the running engine
// and queried for the nearest walkable point.
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshHit.h"

namespace engine {

class NavMeshData;

// A mesh shown to the agents; keep it to take the mesh away again.
struct NavMeshDataInstance {
    int id = 0;
    bool valid() const { return id != 0; }
};

class NavMesh {
public:
    // Needs a running engine (InvalidOperationError otherwise); a null mesh is an ArgumentError.
    static NavMeshDataInstance AddNavMeshData(std::shared_ptr<const NavMeshData> data);
    // Takes the mesh away and clears the handle; an empty handle is ignored.
    static void RemoveNavMeshData(NavMeshDataInstance& instance);

    // The nearest point on any shown mesh no further than maxDistance from `point` (the game asks
    // within 1024 units). False, with an empty hit, when there is none or no engine runs.
    // ArgumentOutOfRangeError for a non-finite point or a negative or NaN distance.
    static bool SamplePosition(Vector3 point, float maxDistance, NavMeshHit& hit);
};

}  // namespace engine
