#pragma once
// Holds the mesh its object's MeshRenderer draws: a shared mesh (an asset, or one owned
// elsewhere), or a mesh of its own, either given with SetMesh or copied by mesh() on first use.
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    MeshFilter();
    ~MeshFilter() override;

    // The own mesh when there is one, else the shared one (or none).
    Mesh* sharedMesh() const;
    // Assigns without copying; frees an own mesh (unless it is that very mesh).
    void SetSharedMesh(Mesh* mesh);
    // The own mesh, copied from the shared one now when there is none (empty without one).
    Mesh* mesh();
    // Takes the mesh as this filter's own.
    Mesh* SetMesh(std::unique_ptr<Mesh> mesh);

    void VisitFields(FieldVisitor& visitor) override;

private:
    Ref<Mesh> shared_;
    std::unique_ptr<Mesh> own_;
};

}  // namespace engine
