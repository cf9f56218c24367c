/*
 * Describes the shared part of a character config, whose icon and template are required; derived
 * kinds supply the factory.
 */
#include "game/city/characters/CharacterConfig.h"

#include "engine/types/FieldVisitor.h"

namespace lawn {

void CharacterConfig::DescribeType(engine::TypeBuilder<CharacterConfig>& type) {
    type.Base<engine::ScriptableObject>();
}

void CharacterConfig::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("Icon", Icon);
    visitor.Required("Template", Template);
}

}  // namespace lawn
