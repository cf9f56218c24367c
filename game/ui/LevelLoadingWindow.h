#pragma once
// A plain window shown while the next level is spawned.
#include "engine/types/TypeRegistry.h"
#include "game/ui/UIWindow.h"

namespace lawn {

class LevelLoadingWindow : public UIWindow {
public:
    static void DescribeType(engine::TypeBuilder<LevelLoadingWindow>& type);
};

}  // namespace lawn
