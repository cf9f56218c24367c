/*
 * Supplies the movement for the path view: one leg out to the last point and one back, each
 * lasting the full duration. Play in the base class has already placed the finger on the first
 * point.
 */
#include "game/tutorials/views/TutorialViewSlideHorizontal.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace lawn {

void TutorialViewSlideHorizontal::DescribeType(engine::TypeBuilder<TutorialViewSlideHorizontal>& type) {
    type.Base<TutorialView>().Factory();
}

void TutorialViewSlideHorizontal::AppendLoop(engine::Sequence& sequence, engine::Vector3 first, engine::Vector3 last) {
    // The two legs form a round trip, so a loop played backwards by Yoyo looks the same as one
    // played forwards and the finger never jumps.
    sequence.Append(engine::TweenLocalMove(*finger, last, duration).SetEase(engine::Ease::Linear))
        .Append(engine::TweenLocalMove(*finger, first, duration).SetEase(engine::Ease::Linear))
        .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace lawn
