/*
 * Lets the base class finish its horizontal pass before raising OnReady, so listeners see the new
 * layout, not the previous one.
 */
#include "game/ui/layout/HorizontalLayoutGroupHandler.h"

namespace lawn {

void HorizontalLayoutGroupHandler::DescribeType(engine::TypeBuilder<HorizontalLayoutGroupHandler>& type) {
    type.Base<engine::HorizontalLayoutGroup>().Factory();
}

void HorizontalLayoutGroupHandler::SetLayoutHorizontal() {
    engine::HorizontalLayoutGroup::SetLayoutHorizontal();
    OnReady.Invoke();
}

}  // namespace lawn
