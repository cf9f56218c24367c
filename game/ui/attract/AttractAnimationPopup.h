#pragma once
// One pop of its object's scale: up to scaleMultiplier times the initial scale and back, after
// `delay`. With autoPlay it pops each time it is enabled.
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "game/ui/attract/AttractAnimation.h"

namespace lawn {

class AttractAnimationPopup : public AttractAnimation {
public:
    static void DescribeType(engine::TypeBuilder<AttractAnimationPopup>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void StartAnimation() override;
    void StopAnimation() override;

    float scaleMultiplier = 1.1f;
    engine::Vector3 initialScale = engine::Vector3::One();

protected:
    void OnInitialize() override;
    // The pop sequence; the scale kind loops it.
    engine::Sequence NewPopSequence();
};

}  // namespace lawn
