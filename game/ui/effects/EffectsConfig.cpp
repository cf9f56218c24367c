/*
 * Template is required of every effect entry, while Prewarm is an ordinary field that starts out
 * false.
 */
#include "game/ui/effects/EffectsConfig.h"

#include "engine/types/FieldVisitor.h"

namespace lawn {

void EffectConfig::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("Template", Template);
    visitor.Field("Prewarm", Prewarm);
}

void EffectsConfig::DescribeType(engine::TypeBuilder<EffectsConfig>& type) {
    type.Base<engine::ScriptableObject>().Factory();
}

}  // namespace lawn
