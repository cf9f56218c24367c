/*
 * Describes the clip's event receiver as a component the engine can create.
 */
#include "game/city/buildings/CharactersBoxEventsHandler.h"

namespace lawn {

void CharactersBoxEventsHandler::DescribeType(engine::TypeBuilder<CharactersBoxEventsHandler>& type) {
    type.Base<engine::Component>().Factory();
}

}  // namespace lawn
