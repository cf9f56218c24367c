#include "game/ui/UIWindow.h"

namespace lawn {

void UIWindow::DescribeType(engine::TypeBuilder<UIWindow>& type) { type.Base<engine::Component>(); }

// Windows have no canvas group to fade yet: opening and closing only track the flag.
void UIWindow::OpenNow() { isOpen = true; }
void UIWindow::OpenAnimated() { isOpen = true; }
void UIWindow::CloseNow() { isOpen = false; }
void UIWindow::CloseAnimated() { isOpen = false; }

}  // namespace lawn
