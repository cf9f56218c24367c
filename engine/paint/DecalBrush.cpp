/*
 * Turns the brush's movement into queued stamps that paint the textures under a stroke. LateUpdate
 * passes the segment since the last position to Stamp, which queues the work; painting_ says
 * whether that position belongs to an unbroken stroke.
 */
#include "engine/paint/DecalBrush.h"

#include <cmath>

#include "engine/gpu/GpuQueue.h"
#include "engine/object/Transform.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/types/FieldVisitor.h"

namespace engine {
namespace {

// Compares bounding boxes, so a diagonal stroke can pass here and still miss the texture.
bool Touches(const TextureFootprint& area, Vector3 from, Vector3 to, float radius) {
    float lowX = std::fmin(from.x, to.x) - radius, highX = std::fmax(from.x, to.x) + radius;
    float lowZ = std::fmin(from.z, to.z) - radius, highZ = std::fmax(from.z, to.z) + radius;
    return highX >= area.minX && lowX <= area.minX + area.sizeX && highZ >= area.minZ && lowZ <= area.minZ + area.sizeZ;
}

}  // namespace

void DecalBrush::Stamp(Vector3 from, Vector3 to) {
    float r = radius;
    Color32 bytes(color);
    // Radius and colour are captured as values, so later edits to the brush do not alter a queued
    // stamp. The targets are looked up when the queue runs.
    GpuQueue::Current().Enqueue("decal brush stamp", [from, to, r, bytes] {
        for (PaintableTexture* target : PaintableTexture::All()) {
            TextureFootprint area;
            if (target->TryGetFootprint(area) && Touches(area, from, to, r)) target->Paint(from, to, r, bytes);
        }
    });
}

void DecalBrush::LateUpdate() {
    if (!isActive) {
        painting_ = false;
        return;
    }
    Vector3 here = transform().position();
    Stamp(painting_ ? lastPosition_ : here, here);
    lastPosition_ = here;
    painting_ = true;
}

void DecalBrush::OnDisable() { painting_ = false; }

void DecalBrush::VisitFields(FieldVisitor& visitor) {
    visitor.Field("color", color);
    visitor.Field("radius", radius);
    visitor.Field("isActive", isActive);
}

}  // namespace engine
