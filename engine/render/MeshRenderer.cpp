/*
 * Looks up the object's MeshFilter on each call, so a changed mesh shows at once, and turns the
 * mesh's local box into world bounds.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/object/Transform.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Mesh* MeshRenderer::mesh() const {
    auto* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* m = mesh();
    // Without vertices there is no box to transform, so the base class answers.
    if (!m || m->vertexCount() == 0) return Renderer::bounds();
    return TransformBounds(transform().localToWorldMatrix(), m->bounds());
}

}  // namespace engine
