/*
 * Reads the fields that all upgrade kinds share.
 */
#include "game/progression/globalupgrades/GlobalUpgradeConfig.h"

#include "engine/types/FieldVisitor.h"

namespace lawn {

void GlobalUpgradeConfig::DescribeType(engine::TypeBuilder<GlobalUpgradeConfig>& type) {
    // No Factory here: Title and Description are pure virtual, so only concrete subclasses can be
    // created.
    type.Base<engine::ScriptableObject>();
}

void GlobalUpgradeConfig::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("Id", Id);
    visitor.Field("UnlockCondition", UnlockCondition);
    visitor.Field("UnlocksWithArea", UnlocksWithArea);
    visitor.Required("Icon", Icon);
    visitor.Field("Price", Price);
}

}  // namespace lawn
