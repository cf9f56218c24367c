/*
 * Shapes the finger's loop as a one-way swipe: a full-length move to the last point, then a return
 * too short to read as a gesture.
 */
#include "game/tutorials/views/TutorialViewCut.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace lawn {

void TutorialViewCut::DescribeType(engine::TypeBuilder<TutorialViewCut>& type) {
    type.Base<TutorialView>().Factory();
}

void TutorialViewCut::AppendLoop(engine::Sequence& sequence, engine::Vector3 first, engine::Vector3 last) {
    // With a duration of 1 the swipe lasts 1 s and the return 0.01 s, so one round takes 1.01 s.
    sequence.Append(engine::TweenLocalMove(*finger, last, duration))
        .Append(engine::TweenLocalMove(*finger, first, duration * 0.01f))
        .SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace lawn
