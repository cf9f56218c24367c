#pragma once
// Geometry a NavMeshSurface builds from: a box (a piece of ground, or a building footprint when
// not walkable) or a triangle mesh, both in the object's local space. Walkable sources are
// walked on where their faces are flat enough; a blocked source cuts its footprint, the convex
// hull of its corners seen from above, out of the walkable ground between its lowest and highest
// point. Mesh triangles (a, b, c) face up when Cross(b - a, c - a) points up; boxes face out.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/object/Component.h"

namespace engine {

enum class NavMeshSourceShape { Box = 0, Mesh = 1 };

class NavMeshSource final : public Component {
public:
    NavMeshSourceShape shape = NavMeshSourceShape::Box;
    bool walkable = true;
    // Box: centre and size in local space.
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};
    // Mesh: local vertices and three indices per triangle.
    std::vector<Vector3> vertices;
    std::vector<int> indices;

    // The geometry in world space, as it stands now.
    NavMeshBuildSource BuildSource() const;

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace engine
