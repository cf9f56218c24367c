/*
 * Moves and scales one icon by interpolating between a stored start and a stored target.
 * Initialize has to run first, because it finds the rect that the position methods need. Setting a
 * target then records the current state as the start of a leg, and the move methods place the
 * particle along it. Both moves go through Progress with the same randomization factor, so
 * position and scale stay in step.
 */
#include "game/ui/particles/AttractableParticleUI.h"

#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/random/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace lawn {

namespace {

constexpr float RandomizationMin = 0.9f;
constexpr float RandomizationMax = 1.1f;

}  // namespace

void AttractableParticleUI::DescribeType(engine::TypeBuilder<AttractableParticleUI>& type) {
    type.Base<engine::Component>().Factory();
}

void AttractableParticleUI::Initialize() {
    image = GetComponent<engine::Image>();
    // Null when there is no image or its transform is not a RectTransform; position calls then
    // move nothing, while scaling still works.
    rectTransform = image ? dynamic_cast<engine::RectTransform*>(&image->transform()) : nullptr;
    sceneObject().SetActive(false);
    GenerateRandomization();
}

void AttractableParticleUI::GenerateRandomization() {
    randomization = engine::Random::Range(RandomizationMin, RandomizationMax);
}

void AttractableParticleUI::TeleportTo(engine::Vector2 point) {
    if (rectTransform) rectTransform->SetAnchoredPosition(point);
    initialScreenPoint = point;
}

void AttractableParticleUI::SetScale(float scale) {
    initialScale = engine::Vector3(scale, scale, scale);
    transform().SetLocalScale(initialScale);
}

void AttractableParticleUI::SetTargetScreenPoint(engine::Vector2 point) {
    if (rectTransform) initialScreenPoint = rectTransform->anchoredPosition();
    targetScreenPoint = point;
}

void AttractableParticleUI::SetTargetScale(float scale) {
    initialScale = transform().localScale();
    targetScale = engine::Vector3(scale, scale, scale);
}

// A factor of 1.1 reaches the clamp at t of about 0.91; with 0.9, t = 1 gives 0.9, so a move from
// 0 to 100 ends at 90.
float AttractableParticleUI::Progress(float t) const { return engine::Mathf::Clamp01(randomization * t); }

void AttractableParticleUI::MoveToTargetScreenPoint(float t) {
    if (rectTransform)
        rectTransform->SetAnchoredPosition(initialScreenPoint + (targetScreenPoint - initialScreenPoint) * Progress(t));
}

void AttractableParticleUI::MoveToTargetScale(float t) {
    transform().SetLocalScale(initialScale + (targetScale - initialScale) * Progress(t));
}

void AttractableParticleUI::Activate() { sceneObject().SetActive(true); }

void AttractableParticleUI::Deactivate() { sceneObject().SetActive(false); }

bool AttractableParticleUI::IsActive() const { return sceneObject().activeSelf(); }

void AttractableParticleUI::SetSprite(engine::Sprite* sprite) {
    if (image) image->SetSprite(sprite);
}

}  // namespace lawn
