/*
 * Slides a texture by setting its material offset from game time each frame; Awake picks the
 * material, and LateUpdate does nothing without one.
 */
#include "game/core/scene/OffsetAnimator.h"

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/types/FieldVisitor.h"

namespace lawn {

void OffsetAnimator::DescribeType(engine::TypeBuilder<OffsetAnimator>& type) {
    type.Base<engine::Component>().Factory();
}

void OffsetAnimator::VisitFields(engine::FieldVisitor& visitor) { visitor.Field("speed", speed); }

void OffsetAnimator::Awake() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer) {
        engine::LogWarning("OffsetAnimator on '" + sceneObject().name + "' has no renderer to scroll");
        return;
    }
    material = renderer->material();
}

void OffsetAnimator::LateUpdate() {
    if (!material) return;
    const float gameTime = engine::Engine::Current().time().time();
    // Computed from total time rather than added up per frame: speed (0.5, 0) at 4 seconds gives
    // (2, 0).
    material->SetTextureOffset(id, speed * gameTime);
}

}  // namespace lawn
