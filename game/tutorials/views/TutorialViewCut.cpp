#include "game/tutorials/views/TutorialViewCut.h"

#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace lawn {

void TutorialViewCut::DescribeType(engine::TypeBuilder<TutorialViewCut>& type) {
    type.Base<TutorialView>().Factory();
}

void TutorialViewCut::VisitFields(engine::FieldVisitor& visitor) {
    TutorialView::VisitFields(visitor);
    visitor.Field("points", points);
}

void TutorialViewCut::Initialize() {
    CanvasGroupFader::Initialize();
    path.clear();
    for (auto* point : points)
        if (point) path.push_back(transform().InverseTransformPoint(point->position()));
}

void TutorialViewCut::Play() {
    TryInitialize();
    Stop();
    TutorialView::Play();
    if (!finger || path.empty()) return;
    finger->SetLocalPosition(path.front());
    engine::Tweens::NewSequence()
        .Append(engine::TweenLocalMove(*finger, path.back(), duration))
        .Append(engine::TweenLocalMove(*finger, path.front(), duration * 0.01f))
        .SetLoops(-1, engine::LoopType::Restart)
        .SetId(&transform());
}

void TutorialViewCut::Stop() {
    TutorialView::Stop();
    engine::Tweens::Kill(&transform());
}

}  // namespace lawn
