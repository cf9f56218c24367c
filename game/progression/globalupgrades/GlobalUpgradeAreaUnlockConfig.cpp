/*
 * Builds the texts of an area purchase by putting the area's name into templates stored in the
 * asset.
 */
#include "game/progression/globalupgrades/GlobalUpgradeAreaUnlockConfig.h"

#include "engine/text/Format.h"
#include "engine/types/FieldVisitor.h"
#include "game/progression/globalupgrades/GlobalUpgradeTexts.h"

namespace lawn {

void GlobalUpgradeAreaUnlockConfig::DescribeType(engine::TypeBuilder<GlobalUpgradeAreaUnlockConfig>& type) {
    type.Base<GlobalUpgradeConfig>().Factory();
}

void GlobalUpgradeAreaUnlockConfig::VisitFields(engine::FieldVisitor& visitor) {
    // The shared fields, such as the id and the price, are visited only through this base call.
    GlobalUpgradeConfig::VisitFields(visitor);
    visitor.Field("title", title);
    visitor.Field("description", description);
    visitor.Field("AreaId", AreaId);
}

std::string GlobalUpgradeAreaUnlockConfig::Title() const {
    // The name is looked up on each call, so an AreaId the map config does not list throws here.
    return engine::Format(title, GlobalUpgradeTexts::AreaName(AreaId));
}

std::string GlobalUpgradeAreaUnlockConfig::Description() const {
    return engine::Format(description, GlobalUpgradeTexts::AreaName(AreaId));
}

}  // namespace lawn
