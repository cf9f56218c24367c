/*
 * Keeps a mesh's per-vertex data, triangle indices and bounds checked against its vertices. The
 * setters compare what they are given with the current vertices before storing it, so an empty
 * mesh needs its vertices first, and a refused call changes nothing. Loading writes the fields
 * directly through VisitFields, so OnAfterDeserialize must follow to run the same checks and work
 * out the bounds.
 */
#include "engine/render/Mesh.h"

#include <utility>

#include "engine/core/Errors.h"
#include "engine/types/FieldVisitor.h"

namespace engine {

void Mesh::CheckPerVertex(std::size_t count, const char* what) const {
    // Zero passes for any mesh, because these attributes are optional.
    if (count != 0 && count != vertices_.size())
        throw ArgumentError("mesh '" + name + "': " + std::to_string(count) + " " + what + " for " +
                            std::to_string(vertices_.size()) + " vertices");
}

void Mesh::CheckTriangles(const std::vector<int>& triangles) const {
    if (triangles.size() % 3 != 0)
        throw ArgumentError("mesh '" + name + "': " + std::to_string(triangles.size()) + " triangle indices");
    // With 4 vertices the indices 0 to 3 pass, while -1 and 4 are refused.
    for (int index : triangles)
        if (index < 0 || static_cast<std::size_t>(index) >= vertices_.size())
            throw ArgumentError("mesh '" + name + "': triangle index " + std::to_string(index) + " names no vertex");
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    // CheckTriangles reads vertices_, so the new vertices go in before the check, and the old ones
    // are swapped back if it throws.
    std::swap(vertices_, vertices);
    try {
        CheckTriangles(triangles_);
    } catch (...) {
        std::swap(vertices_, vertices);
        throw;
    }
    RecalculateBounds();
}

void Mesh::SetUVs(std::vector<Vector2> uv) {
    CheckPerVertex(uv.size(), "uvs");
    uv_ = std::move(uv);
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    CheckPerVertex(normals.size(), "normals");
    normals_ = std::move(normals);
}

void Mesh::SetColors(std::vector<Color> colors) {
    CheckPerVertex(colors.size(), "colours");
    colors_ = std::move(colors);
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    CheckTriangles(triangles);
    triangles_ = std::move(triangles);
}

void Mesh::Clear() {
    vertices_.clear();
    uv_.clear();
    normals_.clear();
    colors_.clear();
    triangles_.clear();
    bounds_ = Bounds();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a vertex and not from zero keeps the origin out of the box: vertices at x = 2
    // and x = 5 give 2 to 5, not 0 to 5.
    Vector3 lo = vertices_.front(), hi = vertices_.front();
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

std::unique_ptr<Mesh> Mesh::Clone() const {
    auto copy = std::make_unique<Mesh>();
    copy->name = name + " (Instance)";
    copy->vertices_ = vertices_;
    copy->uv_ = uv_;
    copy->normals_ = normals_;
    copy->colors_ = colors_;
    copy->triangles_ = triangles_;
    copy->bounds_ = bounds_;
    return copy;
}

void Mesh::VisitFields(FieldVisitor& visitor) {
    // The bounds are not visited, since they can be derived again from the vertices.
    visitor.Field("vertices", vertices_);
    visitor.Field("uv", uv_);
    visitor.Field("normals", normals_);
    visitor.Field("colors", colors_);
    visitor.Field("triangles", triangles_);
}

void Mesh::OnAfterDeserialize() {
    CheckPerVertex(uv_.size(), "uvs");
    CheckPerVertex(normals_.size(), "normals");
    CheckPerVertex(colors_.size(), "colours");
    CheckTriangles(triangles_);
    RecalculateBounds();
}

}  // namespace engine
