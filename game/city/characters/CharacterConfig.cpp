/*
 * Describes the base character config and its two stored fields; the protected constructor leaves
 * creation to the derived kinds.
 */
#include "game/city/characters/CharacterConfig.h"

#include "engine/types/FieldVisitor.h"

namespace lawn {

void CharacterConfig::DescribeType(engine::TypeBuilder<CharacterConfig>& type) {
    type.Base<engine::ScriptableObject>();
}

void CharacterConfig::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("Icon", Icon);
    visitor.Field("Template", Template);
}

}  // namespace lawn
