#include "game/ui/CompletedWindow.h"

namespace lawn {

void CompletedWindow::DescribeType(engine::TypeBuilder<CompletedWindow>& type) { type.Base<UIWindow>().Factory(); }

}  // namespace lawn
