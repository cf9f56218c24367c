#pragma once
// Triangle mesh data: vertices with optional uv, normals and colours (one per vertex when
// given), triangles as index triples, and local bounds kept equal to the vertices' box. A config
// asset ({"type": "Mesh", "data": {"vertices": [[x, y, z], ...], "uv": [...], "triangles": [...]}})
// or made in code.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh : public ScriptableObject {
public:
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<int>& triangles() const { return triangles_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const Bounds& bounds() const { return bounds_; }

    // Recalculates the bounds. Triangles that index past the new vertices are an ArgumentError:
    // set the triangles first when shrinking.
    void SetVertices(std::vector<Vector3> vertices);
    // Each of these is empty or one per vertex (ArgumentError otherwise).
    void SetUVs(std::vector<Vector2> uv);
    void SetNormals(std::vector<Vector3> normals);
    void SetColors(std::vector<Color> colors);
    // A multiple of three indices, each naming a vertex (ArgumentError otherwise).
    void SetTriangles(std::vector<int> triangles);
    void Clear();
    void RecalculateBounds();

    // A copy named "<name> (Instance)".
    std::unique_ptr<Mesh> Clone() const;

    void VisitFields(FieldVisitor& visitor) override;
    // Checks the loaded data as the setters would.
    void OnAfterDeserialize() override;

private:
    void CheckPerVertex(std::size_t count, const char* what) const;
    void CheckTriangles(const std::vector<int>& triangles) const;

    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<Vector3> normals_;
    std::vector<Color> colors_;
    std::vector<int> triangles_;
    Bounds bounds_;
};

}  // namespace engine
