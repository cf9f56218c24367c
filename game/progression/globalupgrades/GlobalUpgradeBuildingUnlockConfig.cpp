/*
 * Builds the texts of an office unlock by putting the office's name into templates stored in the
 * asset.
 */
#include "game/progression/globalupgrades/GlobalUpgradeBuildingUnlockConfig.h"

#include "engine/text/Format.h"
#include "engine/types/FieldVisitor.h"
#include "game/progression/globalupgrades/GlobalUpgradeTexts.h"

namespace lawn {

void GlobalUpgradeBuildingUnlockConfig::DescribeType(engine::TypeBuilder<GlobalUpgradeBuildingUnlockConfig>& type) {
    type.Base<GlobalUpgradeConfig>().Factory();
}

void GlobalUpgradeBuildingUnlockConfig::VisitFields(engine::FieldVisitor& visitor) {
    // Keeps the id, unlock condition, icon and price among the visited fields; they belong to the
    // base class.
    GlobalUpgradeConfig::VisitFields(visitor);
    visitor.Field("title", title);
    visitor.Field("description", description);
    visitor.Field("BuildingId", BuildingId);
}

std::string GlobalUpgradeBuildingUnlockConfig::Title() const {
    // BuildingName throws when no area lists the office, so a wrong BuildingId surfaces as an
    // error and not as a blank name.
    return engine::Format(title, GlobalUpgradeTexts::BuildingName(BuildingId));
}

std::string GlobalUpgradeBuildingUnlockConfig::Description() const {
    return engine::Format(description, GlobalUpgradeTexts::BuildingName(BuildingId));
}

}  // namespace lawn
