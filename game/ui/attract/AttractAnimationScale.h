#pragma once
// An endless pulse: the pop of AttractAnimationPopup, `delay` included, repeated forever.
#include "game/ui/attract/AttractAnimationPopup.h"

namespace lawn {

class AttractAnimationScale : public AttractAnimationPopup {
public:
    static void DescribeType(engine::TypeBuilder<AttractAnimationScale>& type);

    void StartAnimation() override;
};

}  // namespace lawn
