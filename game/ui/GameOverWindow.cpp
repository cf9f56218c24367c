#include "game/ui/GameOverWindow.h"

namespace lawn {

void GameOverWindow::DescribeType(engine::TypeBuilder<GameOverWindow>& type) { type.Base<UIWindow>().Factory(); }

}  // namespace lawn
