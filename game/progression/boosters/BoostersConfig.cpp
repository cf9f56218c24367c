/*
 * Ties each booster entry's members to the field names used in config data, with Template alone
 * marked as required, and registers the container as a scriptable object with a factory.
 */
#include "game/progression/boosters/BoostersConfig.h"

#include "engine/types/FieldVisitor.h"

namespace lawn {

void BoosterConfig::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("Id", Id);
    visitor.Required("Template", Template);
    visitor.Field("AreaId", AreaId);
    visitor.Field("BlockId", BlockId);
    visitor.Field("Duration", Duration);
    visitor.Field("Recovery", Recovery);
    visitor.Field("Multiplier", Multiplier);
}

void BoostersConfig::DescribeType(engine::TypeBuilder<BoostersConfig>& type) {
    type.Base<engine::ScriptableObject>().Factory();
}

}  // namespace lawn
