/*
 * Keeps track of which material a renderer draws with, and supplies default and transformed
 * bounds. The assigned reference stays in place beside the instance, so saving fields still writes
 * the assigned material.
 */
#include "engine/render/Renderer.h"

#include "engine/object/Transform.h"
#include "engine/types/FieldVisitor.h"

namespace engine {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Material* Renderer::sharedMaterial() const { return instance_ ? instance_.get() : shared_.Get(); }

void Renderer::SetSharedMaterial(Material* material) {
    // Without this check the reset below would free the very material about to be assigned.
    if (instance_ && material == instance_.get()) return;
    instance_.reset();
    shared_ = Ref<Material>(material);
}

Material* Renderer::material() {
    if (!instance_) {
        if (Material* shared = shared_.Get()) {
            instance_ = shared->Clone();
        } else {
            instance_ = std::make_unique<Material>();
            instance_->name = "Default-Material (Instance)";
        }
    }
    return instance_.get();
}

Bounds Renderer::bounds() const { return Bounds(transform().position(), Vector3::Zero()); }

Bounds Renderer::TransformBounds(const Matrix4x4& localToWorld, const Bounds& local) {
    Vector3 lo = local.Min(), hi = local.Max();
    Bounds world(localToWorld.MultiplyPoint3x4(lo), Vector3::Zero());
    for (int corner = 1; corner < 8; ++corner) {
        // Rotation can make any corner the outermost, so all eight are tried. The bits of `corner`
        // pick the side per axis: 5 takes high x, low y, high z.
        Vector3 p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z);
        world.Encapsulate(localToWorld.MultiplyPoint3x4(p));
    }
    return world;
}

void Renderer::VisitFields(FieldVisitor& visitor) {
    // Data carries the assigned material; an instance is this renderer's own business.
    visitor.Field("material", shared_);
    visitor.Field("sortingOrder", sortingOrder);
}

}  // namespace engine
