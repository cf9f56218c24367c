#include "game/ui/HUD.h"

namespace lawn {

void HUD::DescribeType(engine::TypeBuilder<HUD>& type) { type.Base<UIWindow>().Factory(); }

}  // namespace lawn
