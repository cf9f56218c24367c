#include "game/tutorials/views/TutorialViewZoom.h"

#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace lawn {

void TutorialViewZoom::DescribeType(engine::TypeBuilder<TutorialViewZoom>& type) {
    type.Base<TutorialView>().Factory();
}

void TutorialViewZoom::VisitFields(engine::FieldVisitor& visitor) {
    TutorialView::VisitFields(visitor);
    visitor.Required("finger2", finger2);
    visitor.Required("finder1StartPoint", finder1StartPoint);
    visitor.Required("finder1EndPoint", finder1EndPoint);
    visitor.Required("finder2StartPoint", finder2StartPoint);
    visitor.Required("finder2EndPoint", finder2EndPoint);
    visitor.Required("text", text);
}

void TutorialViewZoom::SetText(const std::string& value) {
    if (text) text->SetText(value);
}

void TutorialViewZoom::Play() {
    Stop();
    TutorialView::Play();
    // The gesture needs both fingers and all four points. If one is missing the view still plays,
    // but with the fingers still.
    if (!finger || !finger2 || !finder1StartPoint || !finder1EndPoint || !finder2StartPoint || !finder2EndPoint)
        return;
    // Local positions are copied as they are, so a finger lines up with its points only when they
    // share the same parent space. They are read once here, and a point moved later counts from
    // the next Play.
    finger->SetLocalPosition(finder1EndPoint->localPosition());
    finger2->SetLocalPosition(finder2EndPoint->localPosition());
    // Out to the start points and back: a pinch and its reverse.
    engine::Tweens::NewSequence()
        .Append(engine::TweenLocalMove(*finger, finder1StartPoint->localPosition(), duration)
                    .SetEase(engine::Ease::Linear))
        .Join(engine::TweenLocalMove(*finger2, finder2StartPoint->localPosition(), duration)
                  .SetEase(engine::Ease::Linear))
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetId(&transform());
}

void TutorialViewZoom::Stop() {
    TutorialView::Stop();
    engine::Tweens::Kill(&transform());
}

}  // namespace lawn
