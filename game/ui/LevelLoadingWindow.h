#pragma once
#include "engine/types/TypeRegistry.h"
#include "game/ui/UIWindow.h"

namespace lawn {

class LevelLoadingWindow : public UIWindow {
public:
    static void DescribeType(engine::TypeBuilder<LevelLoadingWindow>& type);
};

}  // namespace lawn
