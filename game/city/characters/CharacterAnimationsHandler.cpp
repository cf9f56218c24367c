/*
 * Registers the receiver of attack hits as a component with a factory.
 */
#include "game/city/characters/CharacterAnimationsHandler.h"

namespace lawn {

void CharacterAnimationsHandler::DescribeType(engine::TypeBuilder<CharacterAnimationsHandler>& type) {
    type.Base<engine::Component>().Factory();
}

}  // namespace lawn
