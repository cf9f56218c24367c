/*
 * Turns a source component into world-space triangles for the mesh builder. A box becomes eight
 * corners and six quads, and AddQuad settles the winding of each quad from the box centre; a mesh
 * is copied with its vertices transformed and its winding corrected for mirroring. Nothing is
 * cached, so each call reflects the current fields and transform.
 */
#include "engine/nav/NavMeshSource.h"

#include <utility>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/FieldVisitor.h"

namespace engine {
namespace {

// Adds the quad a-b-c-d as two triangles facing away from `inside`.
void AddQuad(NavMeshBuildSource& source, int a, int b, int c, int d, Vector3 inside) {
    const auto& v = source.vertices;
    Vector3 normal = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
    Vector3 centre = (v[a] + v[b] + v[c] + v[d]) * 0.25f;
    // Swapping b and d reverses both triangles. For an untransformed unit box, quad 0, 1, 3, 2 has
    // its normal along +z while its centre lies towards -z, so the dot product is negative and the
    // quad becomes 0, 2, 3, 1.
    if (Vector3::Dot(normal, centre - inside) < 0.0f) std::swap(b, d);
    for (int i : {a, b, c, a, c, d}) source.indices.push_back(i);
}

}  // namespace

NavMeshBuildSource NavMeshSource::BuildSource() const {
    NavMeshBuildSource source;
    source.walkable = walkable;
    const Transform& t = transform();
    if (shape == NavMeshSourceShape::Box) {
        Vector3 half = size * 0.5f;
        for (int i = 0; i < 8; ++i) {
            Vector3 corner(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
            source.vertices.push_back(t.TransformPoint(center + corner));
        }
        Vector3 inside = t.TransformPoint(center);
        // Corner bits: 1 = +x, 2 = +y, 4 = +z. Faces -z, +z, -y, +y, -x, +x.
        AddQuad(source, 0, 1, 3, 2, inside);
        AddQuad(source, 4, 5, 7, 6, inside);
        AddQuad(source, 0, 1, 5, 4, inside);
        AddQuad(source, 2, 3, 7, 6, inside);
        AddQuad(source, 0, 2, 6, 4, inside);
        AddQuad(source, 1, 3, 7, 5, inside);
        return source;
    }
    source.vertices.reserve(vertices.size());
    for (const Vector3& v : vertices) source.vertices.push_back(t.TransformPoint(v));
    source.indices = indices;
    // A mirroring scale turns the faces over; turn them back.
    Vector3 scale = t.lossyScale();
    // True for an odd number of negative factors: (-1, 1, 1) mirrors, while (-1, -1, 1) is only a
    // rotation.
    bool mirrored = ((scale.x < 0.0f) != (scale.y < 0.0f)) != (scale.z < 0.0f);
    if (mirrored)
        for (std::size_t i = 0; i + 2 < source.indices.size(); i += 3) std::swap(source.indices[i + 1], source.indices[i + 2]);
    return source;
}

void NavMeshSource::VisitFields(FieldVisitor& visitor) {
    visitor.Field("shape", shape);
    visitor.Field("walkable", walkable);
    visitor.Field("center", center);
    visitor.Field("size", size);
    visitor.Field("vertices", vertices);
    visitor.Field("indices", indices);
}

}  // namespace engine
