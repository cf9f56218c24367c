/*
 * Decides which mesh an object shows: an own mesh hides the shared one, and mesh() makes the own
 * one on demand, so that callers can edit it without changing the shared mesh.
 */
#include "engine/render/MeshFilter.h"

#include "engine/types/FieldVisitor.h"

namespace engine {

MeshFilter::MeshFilter() = default;
MeshFilter::~MeshFilter() = default;

Mesh* MeshFilter::sharedMesh() const { return own_ ? own_.get() : shared_.Get(); }

void MeshFilter::SetSharedMesh(Mesh* mesh) {
    if (own_ && mesh == own_.get()) return;
    own_.reset();
    shared_ = Ref<Mesh>(mesh);
}

Mesh* MeshFilter::mesh() {
    if (!own_) {
        if (Mesh* shared = shared_.Get()) {
            own_ = shared->Clone();
        } else {
            own_ = std::make_unique<Mesh>();
        }
    }
    return own_.get();
}

Mesh* MeshFilter::SetMesh(std::unique_ptr<Mesh> mesh) {
    own_ = std::move(mesh);
    return own_.get();
}

// An own mesh is not visited; only the shared reference is.
void MeshFilter::VisitFields(FieldVisitor& visitor) { visitor.Field("mesh", shared_); }

}  // namespace engine
