/*
 * Raises OnReady only after the base class's vertical pass, since a listener called earlier would
 * read the previous layout.
 */
#include "game/ui/layout/VerticalLayoutGroupHandler.h"

namespace lawn {

void VerticalLayoutGroupHandler::DescribeType(engine::TypeBuilder<VerticalLayoutGroupHandler>& type) {
    type.Base<engine::VerticalLayoutGroup>().Factory();
}

void VerticalLayoutGroupHandler::SetLayoutVertical() {
    engine::VerticalLayoutGroup::SetLayoutVertical();
    OnReady.Invoke();
}

}  // namespace lawn
