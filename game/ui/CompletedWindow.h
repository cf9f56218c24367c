#pragma once
// The level-completed window; raises OnRewardReceived once its reward has been claimed.
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"
#include "game/ui/UIWindow.h"

namespace lawn {

class CompletedWindow : public UIWindow {
public:
    static void DescribeType(engine::TypeBuilder<CompletedWindow>& type);

    engine::Event<>& OnRewardReceived() { return onRewardReceived; }

private:
    engine::Event<> onRewardReceived;
};

}  // namespace lawn
