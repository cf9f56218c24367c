#pragma once
// Debug aid: the T key freezes game time and lets it run again.
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class DebugTimeStopper : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<DebugTimeStopper>& type);

    // A time scale of about 1 becomes 0, any other 1.
    static void ToggleTime();

protected:
    void Update() override;
};

}  // namespace lawn
