#pragma once
// One pooled icon image of a fly-to-counter flight. Each leg eases from where the particle
// stands towards a target; the particle's own randomization factor scales the eased value, so
// a factor above 1 arrives early and waits, one below 1 stops short.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace lawn {

class AttractableParticleUI : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<AttractableParticleUI>& type);

    // Finds the image, deactivates the object and draws the randomization factor.
    void Initialize();

    void TeleportTo(engine::Vector2 point);
    void SetScale(float scale);
    // Both legs start from where the particle is now.
    void SetTargetScreenPoint(engine::Vector2 point);
    void SetTargetScale(float scale);
    void MoveToTargetScreenPoint(float t);
    void MoveToTargetScale(float t);

    void Activate();
    void Deactivate();
    bool IsActive() const;
    void SetSprite(engine::Sprite* sprite);
    void GenerateRandomization();

    float Randomization() const { return randomization; }
    engine::RectTransform* RectTransform() const { return rectTransform; }
    engine::Image* Image() const { return image; }

private:
    float Progress(float t) const;

    engine::RectTransform* rectTransform = nullptr;
    engine::Image* image = nullptr;
    engine::Vector2 initialScreenPoint;
    engine::Vector2 targetScreenPoint;
    engine::Vector3 initialScale;
    engine::Vector3 targetScale;
    float randomization = 1.0f;
};

}  // namespace lawn
