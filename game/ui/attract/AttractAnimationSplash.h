#pragma once
// An endless splash ring: each cycle the image grows to finalScale while it fades out. Stopping
// fades it out quickly and deactivates its object.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "game/ui/attract/AttractAnimation.h"

namespace engine {
class Graphic;
}  // namespace engine

namespace lawn {

class AttractAnimationSplash : public AttractAnimation {
public:
    static void DescribeType(engine::TypeBuilder<AttractAnimationSplash>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void StartAnimation() override;
    void StopAnimation() override;

    engine::Ref<engine::Graphic> image;
    float finalScale = 2.5f;
    float stopDuration = 0.1f;
    engine::Vector3 initialScale = engine::Vector3::One();
    engine::Color initialColor = engine::Color::White();

protected:
    void OnInitialize() override;
};

}  // namespace lawn
