#pragma once
// Results of navigation-mesh queries.
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

struct NavMeshHit {
    Vector3 position;
    float distance = 0.0f;
    bool hit = false;
};

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

// A straight path: the start on the mesh, then every corner, then the end. A partial path ends
// at the reachable point nearest to the requested end.
struct NavMeshPath {
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
};

}  // namespace engine
