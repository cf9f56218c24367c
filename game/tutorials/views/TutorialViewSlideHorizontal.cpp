#include "game/tutorials/views/TutorialViewSlideHorizontal.h"

#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace lawn {

void TutorialViewSlideHorizontal::DescribeType(engine::TypeBuilder<TutorialViewSlideHorizontal>& type) {
    type.Base<TutorialView>().Factory();
}

void TutorialViewSlideHorizontal::VisitFields(engine::FieldVisitor& visitor) {
    TutorialView::VisitFields(visitor);
    visitor.Field("points", points);
}

void TutorialViewSlideHorizontal::Initialize() {
    CanvasGroupFader::Initialize();
    path.clear();
    for (auto* point : points)
        if (point) path.push_back(transform().InverseTransformPoint(point->position()));
}

void TutorialViewSlideHorizontal::Play() {
    TryInitialize();
    Stop();
    TutorialView::Play();
    if (!finger || path.empty()) return;
    finger->SetLocalPosition(path.front());
    engine::Tweens::NewSequence()
        .Append(engine::TweenLocalMove(*finger, path.back(), duration).SetEase(engine::Ease::Linear))
        .Append(engine::TweenLocalMove(*finger, path.front(), duration).SetEase(engine::Ease::Linear))
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetId(&transform());
}

void TutorialViewSlideHorizontal::Stop() {
    TutorialView::Stop();
    engine::Tweens::Kill(&transform());
}

}  // namespace lawn
