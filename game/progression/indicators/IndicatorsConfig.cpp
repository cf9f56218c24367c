/*
 * Describes the indicators config to the type system and visits each entry's single field, the
 * template, as required.
 */
#include "game/progression/indicators/IndicatorsConfig.h"

#include "engine/types/FieldVisitor.h"

namespace lawn {

void IndicatorConfig::VisitFields(engine::FieldVisitor& visitor) { visitor.Required("Template", Template); }

void IndicatorsConfig::DescribeType(engine::TypeBuilder<IndicatorsConfig>& type) {
    type.Base<engine::ScriptableObject>().Factory();
}

}  // namespace lawn
