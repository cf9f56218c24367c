#pragma once
// The in-game heads-up display window.
#include "engine/types/TypeRegistry.h"
#include "game/ui/UIWindow.h"

namespace lawn {

class HUD : public UIWindow {
public:
    static void DescribeType(engine::TypeBuilder<HUD>& type);
};

}  // namespace lawn
