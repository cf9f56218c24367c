#pragma once
// An arrow in the world that turns towards its target on the ground plane, shows the distance
// left in metres and hides its icons once the icons stand within reach of the target.
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "game/progression/indicators/IndicatorId.h"

namespace engine {
class Image;
class Label;
class Transform;
}  // namespace engine

namespace lawn {

class AttractAnimationScale;
class CanvasGroupFader;

class Indicator : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<Indicator>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    CanvasGroupFader* Icons() const { return icons; }
    void SetTarget(engine::Transform* target);
    engine::Transform* Target() const { return target.Get(); }
    void SetTargetRadius(float radius) { targetRadius = radius; }
    void SetColor(engine::Color color);
    void TryStartAttractAnimation();
    void TryStopAttractAnimation();

    CanvasGroupFader* icons = nullptr;
    engine::Label* distanceText = nullptr;
    AttractAnimationScale* attractAnimation = nullptr;
    float targetRadius = 0.0f;
    IndicatorId Id = IndicatorId::Home;

protected:
    void Awake() override;
    void Update() override;
    // Called last by every per-frame step that points at a target.
    virtual void OnUpdate() {}

private:
    std::vector<engine::Ref<engine::Image>> images;
    engine::Ref<engine::Transform> target;
};

}  // namespace lawn
