#pragma once
// Stretches a background with the content of a scroll view every frame; the viewport follows the
// background's size.
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace lawn {

class ScrollRectAdaptiveBackground : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<ScrollRectAdaptiveBackground>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    engine::RectTransform* background = nullptr;
    float heightOffset = 0.0f;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::ScrollRect* scrollRect = nullptr;
    engine::RectTransform* scrollRectTransform = nullptr;
};

}  // namespace lawn
