#include "game/ui/attract/AttractAnimationScale.h"

namespace lawn {

void AttractAnimationScale::DescribeType(engine::TypeBuilder<AttractAnimationScale>& type) {
    type.Base<AttractAnimationPopup>().Factory();
}

void AttractAnimationScale::StartAnimation() {
    BeginTransition(true);
    // The delay sits inside the sequence, so every cycle waits it again.
    NewPopSequence().SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace lawn
