#pragma once
// Base of everything drawn in the world. A renderer draws with one material: the shared one it
// was given (an asset, usually shared by many renderers), or its own instance.
//
// material() makes the instance on first use, a copy of the shared material, and from then on
// the renderer draws with it and sharedMaterial() returns it too, so changes made through
// material() reach this renderer only. The instance belongs to the renderer: it is freed when
// the renderer goes or when another shared material is assigned.
#include <memory>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    // The material drawn with: the instance once one was made, else the assigned one (or none).
    Material* sharedMaterial() const;
    // Assigns a material without copying it; frees an instance made earlier. Assigning the
    // renderer's own instance keeps it.
    void SetSharedMaterial(Material* material);
    // This renderer's own material, made now when it has none (an empty material when nothing was
    // assigned).
    Material* material();
    bool HasMaterialInstance() const { return instance_ != nullptr; }

    int sortingOrder = 0;

    // World-space box of what this renderer draws; a point at the object's position when it draws
    // nothing.
    virtual Bounds bounds() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    // The box around a local box moved by a matrix.
    static Bounds TransformBounds(const Matrix4x4& localToWorld, const Bounds& local);

private:
    Ref<Material> shared_;
    std::unique_ptr<Material> instance_;
};

}  // namespace engine
