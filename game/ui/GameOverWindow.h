#pragma once
// The level-failed window with its Next button.
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"
#include "game/ui/UIWindow.h"

namespace lawn {

class GameOverWindow : public UIWindow {
public:
    static void DescribeType(engine::TypeBuilder<GameOverWindow>& type);

    engine::Event<>& OnNextButtonClicked() { return onNextButtonClicked; }

private:
    engine::Event<> onNextButtonClicked;
};

}  // namespace lawn
