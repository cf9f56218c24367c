/*
 * Registers the window type on top of UIWindow, adding no behaviour.
 */
#include "game/ui/LevelLoadingWindow.h"

namespace lawn {

void LevelLoadingWindow::DescribeType(engine::TypeBuilder<LevelLoadingWindow>& type) {
    type.Base<UIWindow>().Factory();
}

}  // namespace lawn
