/*
 * Shared playback for hints that move a finger between two ends of a path. This class handles the
 * points, the starting position and the tween id, while the subclass supplies the legs and the
 * looping through AppendLoop. Just the first and last points reach the subclass, so points between
 * them do not bend the movement.
 */
#include "game/tutorials/views/TutorialViewPath.h"

#include "engine/object/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace lawn {

void TutorialViewPath::VisitFields(engine::FieldVisitor& visitor) {
    TutorialView::VisitFields(visitor);
    visitor.Field("points", points);
}

void TutorialViewPath::Initialize() {
    CanvasGroupFader::Initialize();
    path.clear();
    for (auto* point : points)
        if (point) path.push_back(transform().InverseTransformPoint(point->position()));
}

void TutorialViewPath::Play() {
    // Play tests the path right away, so Initialize must have filled it by then.
    TryInitialize();
    Stop();
    TutorialView::Play();
    // AppendLoop is reached only past this check, so subclasses may use the finger unchecked.
    if (!finger || path.empty()) return;
    finger->SetLocalPosition(path.front());
    engine::Sequence sequence = engine::Tweens::NewSequence();
    AppendLoop(sequence, path.front(), path.back());
    sequence.SetId(&transform());
}

void TutorialViewPath::Stop() {
    TutorialView::Stop();
    engine::Tweens::Kill(&transform());
}

}  // namespace lawn
