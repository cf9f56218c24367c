#pragma once
// A flash of one image's alpha: quickly in, slowly out, then hidden again. Hidden from the start.
// The UI root's damage vignette is one.
#include "engine/object/Ref.h"
#include "game/ui/attract/AttractAnimation.h"

namespace engine {
class Graphic;
}  // namespace engine

namespace lawn {

class AttractAnimationTransparencyPop : public AttractAnimation {
public:
    static void DescribeType(engine::TypeBuilder<AttractAnimationTransparencyPop>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void StartAnimation() override;
    void StopAnimation() override;
    // Clears the image's alpha and deactivates the image's object.
    void HideNow();

    engine::Ref<engine::Graphic> image;

protected:
    void OnInitialize() override;
};

}  // namespace lawn
