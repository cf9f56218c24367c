/*
 * Produces the texts of the upgrades that multiply a value over the whole map, one area or one
 * office. Title and Description each hand their three templates to Text, which picks one by
 * TargetType and fills it in.
 */
#include "game/progression/globalupgrades/GlobalUpgradeMapMultiplierConfig.h"

#include "engine/text/Format.h"
#include "engine/types/FieldVisitor.h"
#include "game/progression/globalupgrades/GlobalUpgradeTexts.h"

namespace lawn {

void GlobalUpgradeMapMultiplierConfig::DescribeType(engine::TypeBuilder<GlobalUpgradeMapMultiplierConfig>& type) {
    // No factory: the constructor is protected, so only the derived kinds can be created.
    type.Base<GlobalUpgradeConfig>();
}

void GlobalUpgradeMapMultiplierConfig::VisitFields(engine::FieldVisitor& visitor) {
    GlobalUpgradeConfig::VisitFields(visitor);
    visitor.Field("TargetType", TargetType);
    visitor.Field("titleAll", titleAll);
    visitor.Field("titleArea", titleArea);
    visitor.Field("titleBuilding", titleBuilding);
    visitor.Field("descriptionAll", descriptionAll);
    visitor.Field("descriptionArea", descriptionArea);
    visitor.Field("descriptionBuilding", descriptionBuilding);
    visitor.Field("BuildingId", BuildingId);
    visitor.Field("AreaId", AreaId);
    visitor.Field("Multiplier", Multiplier);
}

std::string GlobalUpgradeMapMultiplierConfig::Title() const { return Text(titleAll, titleArea, titleBuilding); }

std::string GlobalUpgradeMapMultiplierConfig::Description() const {
    return Text(descriptionAll, descriptionArea, descriptionBuilding);
}

// Only the chosen branch looks up a name, so an Area upgrade may leave BuildingId at None and the
// reverse. With TargetType All, both ids are ignored.
std::string GlobalUpgradeMapMultiplierConfig::Text(const std::string& all, const std::string& area,
                                                   const std::string& building) const {
    switch (TargetType) {
        case UpgradeType::Area:
            return engine::Format(area, TargetType, GlobalUpgradeTexts::AreaName(AreaId), Multiplier);
        case UpgradeType::Building:
            return engine::Format(building, TargetType, GlobalUpgradeTexts::BuildingName(BuildingId), Multiplier);
        default:
            // The empty string holds place {1}, so {2} is the multiplier in all three templates.
            return engine::Format(all, TargetType, std::string(), Multiplier);
    }
}

}  // namespace lawn
