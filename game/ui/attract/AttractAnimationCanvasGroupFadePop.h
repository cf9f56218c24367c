#pragma once
// A flash of a canvas group: quickly in, slowly out, then hidden again. Hidden from the start.
#include "engine/object/Ref.h"
#include "game/ui/attract/AttractAnimation.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace lawn {

class AttractAnimationCanvasGroupFadePop : public AttractAnimation {
public:
    static void DescribeType(engine::TypeBuilder<AttractAnimationCanvasGroupFadePop>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void StartAnimation() override;
    void StopAnimation() override;
    // Kills the flash, clears the group's alpha and deactivates the group's object.
    void HideNow();

    engine::Ref<engine::CanvasGroup> canvasGroup;

protected:
    void OnInitialize() override;
};

}  // namespace lawn
