#include "game/tutorials/views/TutorialViewMove.h"

#include "engine/object/Transform.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace lawn {

void TutorialViewMove::DescribeType(engine::TypeBuilder<TutorialViewMove>& type) {
    type.Base<TutorialView>().Factory();
}

void TutorialViewMove::VisitFields(engine::FieldVisitor& visitor) {
    TutorialView::VisitFields(visitor);
    visitor.Required("points", points);
    visitor.Field("trail", trail);
    visitor.Required("text", text);
}

void TutorialViewMove::Initialize() {
    CanvasGroupFader::Initialize();
    // Clearing first keeps a repeated initialisation from adding the same points twice.
    path.clear();
    for (auto* point : points)
        if (point) path.push_back(transform().InverseTransformPoint(point->position()));
}

void TutorialViewMove::SetText(const std::string& value) {
    if (text) text->SetText(value);
}

void TutorialViewMove::Play() {
    // The path is filled by Initialize, so it has to run before the path is tested or read below.
    TryInitialize();
    Stop();
    TutorialView::Play();
    // Has to come after Stop, which switches the trail off.
    if (trail) trail->SetEnabled(true);
    if (!finger || path.empty()) return;
    finger->SetLocalPosition(path.front());
    engine::Tweens::NewSequence()
        .Append(engine::TweenLocalMoveAlongPath(*finger, path, duration, engine::PathType::CatmullRom, 2)
                    .SetEase(engine::Ease::Linear))
        .SetLoops(-1, engine::LoopType::Restart)
        .SetId(&transform());
}

void TutorialViewMove::Stop() {
    TutorialView::Stop();
    engine::Tweens::Kill(&transform());
    if (trail) {
        trail->Clear();
        trail->SetEnabled(false);
    }
}

}  // namespace lawn
